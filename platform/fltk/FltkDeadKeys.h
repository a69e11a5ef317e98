// Dead keys, read without the input method's compose table.
#pragma once

// From here on a dead key is held back from the input method, which would
// otherwise take it as the start of a compose sequence and swallow the key
// after it. The next key that types a character first types the dead key's
// own sign (as the key alone, or followed by Space, types it); any other key
// (Enter, Tab, BackSpace, the arrows, Escape, ...) acts as itself and the
// dead key does nothing. Nothing needs the compose table.
void HoldBackDeadKeys();
