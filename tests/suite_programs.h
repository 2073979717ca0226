// Every program of the suite, by name, for the suite-wide tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/program.h"

std::vector<std::pair<std::string, frame::ProgramFactory>> suitePrograms();
