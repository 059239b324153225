#pragma once
// A job's link to one of its items. The job code gives it its members.

struct job_item_refst {};
