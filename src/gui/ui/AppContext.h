#pragma once

class WindowServices;
class SettingsStore;
class Roster;
struct Module1;

// What the windows share, handed to each at construction.
struct AppContext {
    WindowServices& services;
    SettingsStore& store;
    Roster& roster;
    Module1& module;
};
