#pragma once
// Forward declarations of the adventure and conversation records.

struct agreementst;
struct agreement_partyst;
struct agreement_detailst;
struct relation_matrixst;
