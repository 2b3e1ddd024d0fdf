#pragma once

#include "baking/cache.h"
#include "baking/output.h"
#include "baking/progress.h"
#include "baking/source_stamps.h"
#include "baking/workers.h"

namespace baking {

/// What the stages of one bake share.
struct Bakery {
    Workers& workers;
    Progress& progress;
    SourceStamps& stamps;
    const Cache& cache;
    Output& output;
};

}  // namespace baking
