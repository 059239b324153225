#!/usr/bin/env python3
"""Writes our language raws from words.txt and symbols.txt:
raw/objects/language_words.txt, language_symbols.txt and language_tongues.txt.

Run it after adding or changing a word or a symbol; the renderings of the two
tongues follow from each word's token, so the other words keep theirs.
Usage: language.py [OBJECTS_FOLDER]   (default: raw/objects of this tree)
"""
import hashlib, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))

def load_words():
    words = []
    for line in open(os.path.join(HERE, "words.txt")):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        token, noun, plural, adj, verb, prefix = line.split("|")
        words.append(dict(token=token, noun=noun, plural=plural, adj=adj, verb=verb.split(",") if verb else None, prefix=prefix))
    return words



def symbols():
    out = []
    for line in open(os.path.join(HERE, "symbols.txt")):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, rest = line.split(":")
        out.append((name.strip(), rest.split()))
    return out

def word_flags(w):
    f = ["FRONT_COMPOUND_NOUN_SING", "REAR_COMPOUND_NOUN_SING", "THE_NOUN_SING", "THE_COMPOUND_NOUN_SING", "OF_NOUN_SING"]
    if w["plural"] != w["noun"] and not w["noun"].endswith("ness"):
        f += ["THE_NOUN_PLUR", "OF_NOUN_PLUR"]
    if "-" not in w["adj"] and " " not in w["adj"] and w["adj"] != w["noun"]:
        f += ["FRONT_COMPOUND_ADJ", "THE_COMPOUND_ADJ"]
    if w["prefix"]:
        f += ["FRONT_COMPOUND_PREFIX", "THE_COMPOUND_PREFIX"]
    if w["verb"]:
        f += ["STANDARD_VERB"]
    return f

def words_text(words):
    out = ["language_words", "", "[OBJECT:LANGUAGE]", "",
           "The words names are made of. Each has a noun and an adjective form, so",
           "that it can stand in every place of a name; some also a prefix and the",
           "five verb forms (base, third person, past, past participle, -ing).", ""]
    for w in words:
        L = ["[WORD:%s]" % w["token"], "\t[NOUN:%s:%s]" % (w["noun"], w["plural"]), "\t[ADJ:%s]" % w["adj"]]
        if w["prefix"]:
            L.append("\t[PREFIX:%s]" % w["prefix"])
        if w["verb"]:
            assert len(w["verb"]) == 5, w
            L.append("\t[VERB:%s]" % ":".join(w["verb"]))
        L += ["\t[%s]" % f for f in word_flags(w)]
        out.append("\n".join(L))
    return "\n".join(out) + "\n"

def symbols_text():
    out = ["language_symbols", "", "[OBJECT:LANGUAGE]", "",
           "Groups of words by what they call to mind; names of each kind draw on",
           "their groups.", ""]
    for name, ws in symbols():
        out.append("[SYMBOL:%s]\n" % name + "\n".join("\t[S_WORD:%s]" % w for w in ws))
    return "\n".join(out) + "\n"

# Two tongues of our own. Each word's rendering comes from a hash of its token,
# so adding a word leaves every other rendering as it is.
class Tongue:
    def __init__(self, token, onsets, nuclei, codas, min_syl, max_syl, final_coda, rules):
        self.token, self.onsets, self.nuclei, self.codas = token, onsets, nuclei, codas
        self.min_syl, self.max_syl, self.final_coda, self.rules = min_syl, max_syl, final_coda, rules

    def make(self, key):
        salt = 0
        while True:
            h = hashlib.sha256(("%s/%s/%d" % (self.token, key, salt)).encode()).digest()
            pos = 0
            def pick(seq):
                nonlocal pos
                v = h[pos % len(h)]
                pos += 1
                return seq[v % len(seq)]
            n = self.min_syl + h[31] % (self.max_syl - self.min_syl + 1)
            text = ""
            for s in range(n):
                last = s == n - 1
                text += pick(self.onsets) + pick(self.nuclei)
                if last and self.final_coda:
                    text += pick([c for c in self.codas if c])
                elif not last:
                    text += pick(self.codas)
            if all(rule(text) for rule in self.rules):
                return text
            salt += 1

def no_double_letters(t):
    return all(a != b for a, b in zip(t, t[1:]))

def no_three_vowels(t):
    run = 0
    for c in t:
        run = run + 1 if c in "aeiou" else 0
        if run > 2:
            return False
    return True

def h_only_first(t):
    return "h" not in t[1:].replace("th", "").replace("sh", "")

def y_only_first(t):
    return "y" not in t[1:]

def ends_in_vowel(t):
    return t[-1] in "aeiou"

# Stone-cutters' speech: hard stops, a closing consonant on every word, h only
# at the start and never a doubled letter.
VORHAL = Tongue("VORHAL", ["k", "t", "d", "g", "r", "v", "z", "sk", "dr", "kr", "th", "h", "b"],
                ["a", "o", "u", "e", "au"], ["r", "k", "n", "m", "st", "rd", "", "", "g"], 1, 2, True,
                [no_double_letters, no_three_vowels, h_only_first])
# Riverside speech: soft consonants, open syllables, every word ends in a vowel
# and y only begins a word.
ELUNI = Tongue("ELUNI", ["l", "n", "s", "m", "v", "f", "y", "sh", "th", "", "r"],
               ["a", "e", "i", "o", "u", "ia", "ei"], ["", "", "", "n", "l"], 2, 3, False,
               [no_double_letters, no_three_vowels, y_only_first, ends_in_vowel])

def translation_text(tongue, words):
    seen = set()
    lines = []
    for w in sorted(words, key=lambda w: w["token"]):
        key = w["token"]
        text = tongue.make(key)
        salt = 0
        while text in seen:
            salt += 1
            text = tongue.make("%s#%d" % (key, salt))
        seen.add(text)
        lines.append("\t[T_WORD:%s:%s]" % (w["token"], text))
    order = {w["token"]: i for i, w in enumerate(words)}
    lines.sort(key=lambda l: order[l.split(":")[1]])
    return "[TRANSLATION:%s]\n" % tongue.token + "\n".join(lines) + "\n"

def translations_text(words):
    out = ["language_tongues", "", "[OBJECT:LANGUAGE]", "",
           "Our two tongues. VORHAL: hard stops, every word closed by a consonant,",
           "h only at the start, no doubled letter. ELUNI: soft sounds, open",
           "syllables, every word ends in a vowel, y only at the start.", ""]
    out.append(translation_text(VORHAL, words))
    out.append(translation_text(ELUNI, words))
    return "\n".join(out)

def check(words):
    tokens = {w["token"] for w in words}
    for name, ws in symbols():
        assert 6 <= len(ws) <= 10, name
        assert len(set(ws)) == len(ws), name
        for w in ws:
            assert w in tokens, (name, w)
    assert len(symbols()) == 79, len(symbols())


def write(root, name, text):
    lines = [l.rstrip() for l in text.splitlines()]
    with open(os.path.join(root, name), "w", newline="\n") as f:
        f.write("\n".join(lines).rstrip("\n") + "\n")

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "raw", "objects")
    words = load_words()
    check(words)
    write(root, "language_words.txt", words_text(words))
    write(root, "language_symbols.txt", symbols_text())
    write(root, "language_tongues.txt", translations_text(words))

if __name__ == "__main__":
    main()
