#pragma once

// A menu item that can be ticked, as a screen reader should hear it: Qt
// 6.4 gives it neither the state "checkable" nor a role that says so, so
// that "Read Aloud" was read without whether it is on. Installed
// once, it gives every checkable item of a menu the role of a check box,
// the states checkable and checked, its tooltip as its description (what
// it does, or why it is greyed), and the press that toggles it.
namespace check_menu_access {

void install();

} // namespace check_menu_access
