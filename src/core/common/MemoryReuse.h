#pragma once

// How the process keeps memory it has freed.
namespace memory_reuse {

// Freed blocks up to a few megabytes (a window's backing store, a class's
// list) stay with the process for the next window, instead of going back
// to the system and coming back as fresh pages that the system must zero
// on first touch: the second quiz's results window is drawn into memory
// that is already there. Up to 8 MB of freed memory is kept. Call once, at
// the start of main.
void keepFreedMemory();

} // namespace memory_reuse
