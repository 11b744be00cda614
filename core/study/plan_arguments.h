#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/study/study.h"

namespace vornell {

// What the command line asks of a study.
struct PlanArguments {
    StudyPlan plan;
    int threads = 0;  // 0: every core
    bool summary = false;
    bool help = false;
};

// The arguments read, or why they cannot be (a message naming the argument at fault).
struct PlanArgumentsReading {
    std::optional<PlanArguments> arguments;
    std::string problem;
};

PlanArgumentsReading readPlanArguments(const std::vector<std::string>& args);

// The text --help prints.
std::string planUsage();

}  // namespace vornell
