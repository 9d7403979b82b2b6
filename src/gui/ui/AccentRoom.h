#pragma once

class QAbstractItemView;

// Rows of a list tall enough for a capital with an accent. Most fonts draw
// "Ö", "É" or "Å" above their ascent, and a list row is as tall as ascent
// and descent only: without this the dots of "Ömer" are cut off and a
// teacher reads "Omer".
void makeRoomForAccents(QAbstractItemView* view);
