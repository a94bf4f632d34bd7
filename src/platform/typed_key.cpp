#include "platform/typed_key.h"

#include "platform/input.h"

namespace {
TypedKey typed;
bool keysAreButtons = false;
}  // namespace

void setKeysAreButtons(bool buttons) { keysAreButtons = buttons; }

const TypedKey& lastTypedKey() { return typed; }

void forgetTypedKey() { typed = TypedKey{}; }

void noteTypedKey(TypedKind kind, int value) {
    const int code = kind == TypedKind::Key && keysAreButtons ? mapKey(value) : -1;
    if (code >= CODE_A && code <= CODE_R) typed = TypedKey{TypedKind::ButtonKey, code};
    else typed = TypedKey{kind, value};
}
