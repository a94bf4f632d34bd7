#pragma once
// The key or pad button the last input poll took, as it came: the key's own
// symbol (so that "a" is a letter, not the A button it stands in for) or the
// pad's button number. Only the name entry reads typing; the menus and play
// read the mapped codes of InputState.
// ButtonKey: one of the keys that stand for the handheld's buttons (a z s x q w)
// where those keys come from its buttons through a key mapper, not from a
// keyboard (setKeysAreButtons): the button's code, not a letter.
// Other: a click, a move of the pad's cross.
enum class TypedKind { None, Key, PadButton, ButtonKey, Other };

struct TypedKey {
    TypedKind kind = TypedKind::None;
    int value = 0;  // the key's symbol, the button's number or the ButtonKey's code
};

// Whether a z s x q w are the handheld's buttons on this machine (--button-keys).
void setKeysAreButtons(bool buttons);

// What the last poll took; None when it took no key, button, click or pad move.
const TypedKey& lastTypedKey();
// Each poll forgets the last and may note a new one.
void forgetTypedKey();
void noteTypedKey(TypedKind kind, int value);
