#include "items/artifact.h"

#include "world/next_ids.h"

artifactst::artifactst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::artifact);
}

std::unique_ptr<artifactst> artifact_new() {
    return std::make_unique<artifactst>();
}
