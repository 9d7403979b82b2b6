#pragma once

class WindowServices;
class SettingsStore;
class RosterFile;
struct Module1;

// What the windows share, handed to each at construction.
struct AppContext {
    WindowServices& services;
    SettingsStore& store;
    RosterFile& roster;
    Module1& module;
};
