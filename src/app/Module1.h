#pragma once

// State that outlives the windows which use it.
struct Module1 {
};
