#pragma once
// What the job code asks of buildings: a job that goes takes itself off the
// job list of the building that holds it.

struct jobst;

// Removes the job from the jobs of every building its holder references
// name; nothing for a job no building holds.
void building_forget_job(jobst &job);
