#include "platform/typed_key.h"

namespace {
TypedKey typed;
}  // namespace

const TypedKey& lastTypedKey() { return typed; }

void forgetTypedKey() { typed = TypedKey{}; }

void noteTypedKey(TypedKind kind, int value) { typed = TypedKey{kind, value}; }
