#pragma once

class WindowServices;
class SettingsStore;
class Roster;
struct Module1;
class QuizJournal;

// What the windows share, handed to each at construction.
struct AppContext {
    WindowServices& services;
    SettingsStore& store;
    Roster& roster;
    Module1& module;
    // Where a lab's quizzes wait while its server is away; none in tests
    // that do not ask for it.
    QuizJournal* journal = nullptr;
};
