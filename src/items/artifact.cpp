#include "items/artifact.h"

#include "items/item.h"
#include "items/item_holders.h"
#include "world/figure_services_standin.h"
#include "world/next_ids.h"
#include "world/world.h"

artifactst::artifactst(bool loading) {
    if (!loading) {
        flagarray_allocate(flags, artifact_flag_bytes);
        id = take_next_id(id_kind::artifact);
    }
}

std::unique_ptr<artifactst> artifact_new() {
    return std::make_unique<artifactst>();
}

artifactst *artifact_construct(bool loading) {
    auto record = std::make_unique<artifactst>(loading);
    artifactst *raw = record.get();
    // A refused record stays with `record` and goes with it.
    return world.artifacts.insert(std::move(record)) < 0 ? nullptr : raw;
}

bool artifactst::write_save(compressed_filest &file) const {
    if (!file.write_bool(item != nullptr))
        return false;
    if (item != nullptr && !file.write_int32(item->id))
        return false;
    return name.write_save(file) && file_write_flagarray(file, flags) && file.write_int32(stored_x) &&
           file.write_int32(stored_y) && file.write_int32(stored_z);
}

bool artifactst::read_save(compressed_filest &file) {
    item = nullptr;
    bool has_item = false;
    if (!file.read_bool(has_item))
        return false;
    if (has_item) {
        int32_t item_id = -1;
        if (!file.read_int32(item_id))
            return false;
        if (!world.items.empty() && item_id != -1)
            item = world.items.find(item_id);
    }
    return name.read_save(file) && file_read_flagarray(file, flags) && file.read_int32(stored_x) &&
           file.read_int32(stored_y) && file.read_int32(stored_z);
}

bool artifactst::destroy() {
    // Out of the world list first: the item's destructor deletes the artifact
    // record it finds there, and this one is being torn down already.
    std::unique_ptr<artifactst> self;
    for (size_t i = world.artifacts.size(); i-- > 0;) {
        if (world.artifacts[i].get() == this) {
            self = std::move(world.artifacts[i]);
            world.artifacts.erase(world.artifacts.begin() + static_cast<std::ptrdiff_t>(i));
            std::erase(world.artifacts.save, this);
            break;
        }
    }
    if (itemst *it = item) {
        item = nullptr;
        if (!(it->flags & item_flag_offloaded)) {
            item_detach_from_holders(*it, 0);
            it->remove_from_world_lists();
        }
        // An item the world list does not own belongs to whoever built it.
        if (!world.items.empty() && world.items.find(it->id) == it)
            world.items.erase_id(it->id);
    }
    flagarray_free(flags);
    name.clear();
    return static_cast<bool>(self.release());
}

void artifact_delete(artifactst *artifact) {
    if (artifact != nullptr && artifact->destroy())
        delete artifact;
}

bool artifacts_write_ids(compressed_filest &file) {
    if (!file.write_int32(static_cast<int32_t>(world.artifacts.size())))
        return false;
    for (const auto &artifact : world.artifacts)
        if (!file.write_int32(artifact->id))
            return false;
    return true;
}

bool artifacts_read_ids(compressed_filest &file) {
    int32_t count = 0;
    if (!file_read_count(file, count, 4))
        return false;
    world.artifacts.save.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<artifactst>(true);
        if (!file.read_int32(record->id))
            return false;
        artifactst *raw = record.get();
        if (world.artifacts.insert(std::move(record)) < 0)
            return file.report_damage(); // two records of one id
        world.artifacts.save.push_back(raw);
    }
    return true;
}

bool artifacts_write_contents(compressed_filest &file) {
    for (const auto &artifact : world.artifacts)
        if (!artifact->write_save(file))
            return false;
    return true;
}

bool artifacts_read_contents(compressed_filest &file) {
    for (artifactst *artifact : world.artifacts.save)
        if (!artifact->read_save(file))
            return false;
    return true;
}
