#include "jobs/job.h"

#include "buildings/building_jobs.h"
#include "jobs/job_item_ref.h"
#include "world/general_ref.h"
#include "world/next_ids.h"


jobst::jobst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::job);
}

jobst::~jobst() { destroy(); }

void jobst::destroy() {
    building_forget_job(*this); // before the references that name the building go
    items.clear();
    general_refs.clear();
    if (list_link) {
        if (list_link->prev)
            list_link->prev->next = list_link->next;
        if (list_link->next)
            list_link->next->prev = list_link->prev;
        list_link.reset();
    }
    for (auto &v : int16_lists) {
        v.clear();
        v.shrink_to_fit();
    }
    job_items.clear();
    job_items.shrink_to_fit();
    first_list.clear();
    name.clear();
}

void job_list_add(job_list_linkst &head, jobst &job) {
    auto node = std::make_unique<job_list_linkst>();
    node->item = &job;
    node->prev = &head;
    node->next = head.next;
    if (head.next)
        head.next->prev = node.get();
    head.next = node.get();
    job.list_link = std::move(node);
}

std::unique_ptr<jobst> job_new() { return std::make_unique<jobst>(false); }

void jobst_delete(std::unique_ptr<jobst> job) {
    // Destroying the job unlinks it from its list.
    job.reset();
}
