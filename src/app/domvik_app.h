#pragma once

// The application object: drives start-up, the message loop and shut-down.
class CDomvikApp {
public:
    int Run(int argc, char** argv);
};

extern CDomvikApp theApp;
