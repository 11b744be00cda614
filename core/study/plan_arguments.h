#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/study/study.h"
#include "core/study/study_shard.h"

namespace vornell {

// What the command line asks of a study.
struct PlanArguments {
    StudyPlan plan;
    int threads = 0;  // 0: every usable CPU
    std::optional<StudyShard> shard;
    std::string output;  // empty: the CSV on standard output
    bool summary = false;
    bool help = false;
};

// The arguments read, or why they cannot be (a message naming the argument at fault).
struct PlanArgumentsReading {
    std::optional<PlanArguments> arguments;
    std::string problem;
};

PlanArgumentsReading readPlanArguments(const std::vector<std::string>& args);

// The shard a Slurm job array's task plays, from its variables SLURM_ARRAY_TASK_ID,
// _COUNT, _MIN and _STEP (each null where unset): the tasks in the order of their ids are
// shards 1 to COUNT. No shard, and no problem, where the task's id or count is unset.
struct ShardReading {
    std::optional<StudyShard> shard;
    std::string problem;
};
ShardReading slurmShard(const char* id, const char* count, const char* min, const char* step);

// The text --help prints.
std::string planUsage();

}  // namespace vornell
