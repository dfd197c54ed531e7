// The group registers window, opened through the menu and driven from the keyboard.
#include "csoplkvgy.h"
#include "shell_fixture.h"
#include "stock_fixture.h"

using namespace kodrix;
