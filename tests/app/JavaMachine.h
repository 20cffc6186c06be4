#pragma once

#include <jni.h>

#include <string>

// The one Java virtual machine of a test process, started on first use with
// `classPath` (a process can start only one machine, so later calls get the
// same one whatever they pass).
JavaVM* startJavaMachine(const std::string& classPath);
