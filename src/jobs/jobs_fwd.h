#pragma once
// Forward declarations of the job records.

struct jobst;
struct job_itemst;
struct job_list_linkst;
struct job_item_refst;
struct general_refst;
