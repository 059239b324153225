#pragma once
// Word selectors: the candidate words of one kind of name, by the place a word
// takes in a name.
// Stand-in: empty; the word selector builder fills it in.

struct word_selectorst {};
