#pragma once

// The program from its launch to its close: threads, application, main window, message loop.
int Demarrer(int argc, char *argv[]);
