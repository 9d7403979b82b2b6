#pragma once

// A menu item that can be ticked, as a screen reader should hear it: Qt
// 6.4 tells the bus nothing of it a screen reader reads, so that "Read
// Aloud" was read without whether it is on. Installed once, it gives every
// checkable item of a menu the states checkable and checked, and a
// description that says "On" or "Off" before its tooltip (what it does, or
// why it is greyed).
namespace check_menu_access {

void install();

} // namespace check_menu_access
