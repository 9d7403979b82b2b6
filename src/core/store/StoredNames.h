#pragma once

#include <QStringList>

class Connection;

// Names a store kept from before the one rule for a pupil's name (a
// byte-order mark or an unseen mark in front, an accent as a character of
// its own): each is tidied once, with its record, its answers and its place
// on a lab's roster, so that the pupil the list now shows keeps them. A name
// whose tidy form is another pupil's already (a look-alike beside the real
// one) is left as it is, and so is one the rule refuses. Joins the caller's
// transaction; `tidied` gains each name as it is now kept.
bool tidyStoredNames(Connection& connection, QStringList& tidied);
