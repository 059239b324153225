#pragma once
// Forward declarations of the off-site simulation records.

struct armyst;
struct army_memberst;
struct army_controllerst;
struct army_list_entryst;
