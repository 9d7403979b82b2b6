#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, drawn rather than shipped as a file: a white
// multiplication sign on a blue rounded square (packaging/zorvane.svg is the
// same picture for the desktop's menus).
QIcon appIcon();

// The icon drawn at one size.
QPixmap drawAppIcon(int size);
