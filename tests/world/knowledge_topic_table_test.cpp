// Checks of the compiled knowledge topic table: the fixed strings word for
// word, the sizes the title draw depends on, and the rules our own written
// texts must keep (unique descriptions, title case, shared lists).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/knowledge_topics.h"
#include "world/knowledge_topic_table.h"

namespace {

struct knowledge_fixed_descriptionst {
    int32_t category;
    int32_t bit;
    const char *description;
};
struct knowledge_fixed_titlesst {
    int32_t category;
    int32_t bit;
    std::vector<std::string> words;
};
struct knowledge_sized_rowst {
    int32_t category;
    int32_t bit;
    const char *path;
    const char *short_name;
    int32_t title_count;
};

const knowledge_fixed_descriptionst knowledge_test_fixed_descriptions[] = {
    {0, 0, "formal reasoning"},
    {0, 10, "the nature of truth"},
    {0, 17, "the relationship between objects and their properties"},
    {0, 24, "law, its forms and recommendations"},
    {0, 26, "grammar"},
    {1, 4, "dictionaries"},
    {2, 0, "the method of proof by contradiction"},
    {2, 5, "geometric objects:  points, lines, circles, triangles, and so on"},
    {2, 8,
     "the relationship between the length of the altitude of a right triangle and the lengths of the segments into "
     "which it divides the hypotenuse"},
    {2, 22,
     "an approximate value of the ratio of the circumference of a circle to its diameter, using the circumference of "
     "polygons and the method of exhaustion"},
    {3, 3, "the computation of the surface area of a sphere"},
    {3, 10,
     "the relationship between the half chords of a triangle's angles, the opposite side lengths, and the diameter of "
     "the triangle's circumscribed circle"},
    {4, 0, "the reliability of sources"},
    {4, 9,
     "the method of compiling several biographies to compare and contrast the subjects' character and to gain insight "
     "into history"},
    {4, 17, "the exploration of how history would be different if some key past events had transpired differently"},
    {5, 8, "the theory that the sun moves around the world"},
    {5, 9, "the theory that the world moves around the sun"},
    {6, 11, "the embriological development of creatures"},
    {7, 3, "a method of classify the hardness of materials by scratching them against each other"},
    {7, 6, "the construction and use of the blast furnace"},
    {7, 18, "the preparation of spirit of niter"},
    {8, 6, "surveying by triangulation for military purposes"},
    {8, 18, "a world-wide cycle involving precipitation, oceans, rivers and other forms of water"},
    {9, 23, "the surgical method of excision"},
    {9, 26, "the tracheotomy surgery"},
    {10, 10, "cataract surgery"},
    {10, 14, "anatomical studies for medical edification"},
    {11, 0, "the creation of asylums for the mentally ill"},
    {12, 7, "the reasons why pulleys are effective"},
    {12, 11, "the reasons why the wheel-and-axle construction is effective"},
    {12, 14, "the reasons why the lever is effective"},
    {13, 3, "the construction and use of water-filled sphere as a lens"},
    {13, 20, "a precise description of buoyancy and water displacement"},
    {13, 22, "a precise explanation of the cause of twilight involving atmospheric refraction"},
};

const knowledge_fixed_titlesst knowledge_test_fixed_titles[] = {
    {0, 0, {"Reason", "Reasoning", "Logic", "Proof", "Method"}},
    {0, 1, {"Reason", "Reasoning", "Logic", "Proof", "Method"}},
    {0, 5, {"Dialogue", "Reasoning"}},
    {0, 7, {"Medical Ethics", "Harm", "Healing"}},
    {0, 11, {"Perception"}},
    {0, 16, {"the Mind", "the Body", "the Soul", "Thought"}},
    {0, 21, {"the Cause", "the Effect", "Causes", "Effects", "Cause and Effect", "Effect from Cause"}},
    {0, 27, {"the Word", "Words", "the Meaning", "Etymology"}},
    {1, 0, {"Inference", "Reasoning", "Generalization"}},
    {2, 9, {"the Angles", "Isoceles Triangles"}},
    {2, 11, {"Right Triangles", "the Hypotenuse", "the Right Triangle", "Sides and Hypotenuse", "the Sum of Squares"}},
    {2, 12, {"Right Triangles", "the Hypotenuse", "the Right Triangle", "Sides and Hypotenuse", "the Sum of Squares"}},
    {3, 8, {"the Quadratic Equation", "the Solution", "the Quadratic Formula"}},
    {3, 9, {"Notation", "the Equation"}},
    {3, 14, {"Notation", "the Equation"}},
    {4, 17, {"Alternatives", "Another History", "Outcomes", "Histories"}},
    {5, 9, {"the Center", "the Moving World", "the Stationary Sun"}},
    {8, 8, {"Minerals and Maps", "Minerals", "Ores"}},
    {10, 27, {"Hospitals", "the Hospital"}},
    {12, 18, {"the Lock", "Locks"}},
    {12, 19, {"the Lock", "Locks"}},
    {12, 20, {"the Lock", "Locks"}},
    {12, 28, {"the Lock", "Locks"}},
    {13, 6, {"the Parabolic Mirror", "Parabolic Mirror", "the Burning Glass", "the Burning Mirror"}},
    {13, 19, {"the Bellows"}},
    {13, 21, {"the Sky and Refraction", "Refraction"}},
    {13, 23, {"the Height of the Sky"}},
    {13, 26, {"the Bellows"}},
    {13, 27, {"the Bellows"}},
};

// Path, short name and title-word count of every topic, in table order.
const knowledge_sized_rowst knowledge_test_rows[] = {
    {0, 0, "philosophy:logic:formal reasoning", "formal reasoning", 5},
    {0, 1, "philosophy:logic:deductive reasoning", "deductive reasoning", 5},
    {0, 2, "philosophy:logic:syllogistic logic", "syllogistic logic", 5},
    {0, 3, "philosophy:logic:hypothetical syllogisms", "hypothetical syllogisms", 5},
    {0, 4, "philosophy:logic:propositional logic", "propositional logic", 5},
    {0, 5, "philosophy:logic:dialectic reasoning", "dialectic reasoning", 2},
    {0, 6, "philosophy:logic:analogical inference", "analogical inference", 2},
    {0, 7, "philosophy:ethics:applied medical", "medical ethics", 3},
    {0, 8, "philosophy:ethics:individual value", "individual happiness", 2},
    {0, 9, "philosophy:ethics:state consequentialism", "ethics and the state", 3},
    {0, 10, "philosophy:epistemology:truth", "truth", 2},
    {0, 11, "philosophy:epistemology:perception", "perception", 1},
    {0, 12, "philosophy:epistemology:justification", "justification", 2},
    {0, 13, "philosophy:epistemology:belief", "belief", 3},
    {0, 14, "philosophy:metaphysics:existence", "existence", 2},
    {0, 15, "philosophy:metaphysics:time", "time", 1},
    {0, 16, "philosophy:metaphysics:mind body", "mind and body", 4},
    {0, 17, "philosophy:metaphysics:objects and properties", "objects and properties", 3},
    {0, 18, "philosophy:metaphysics:wholes and parts", "wholes and parts", 2},
    {0, 19, "philosophy:metaphysics:events", "events", 4},
    {0, 20, "philosophy:metaphysics:processes", "processes", 2},
    {0, 21, "philosophy:metaphysics:causation", "causation", 6},
    {0, 22, "philosophy:ethics:applied military", "military ethics", 4},
    {0, 23, "philosophy:ethics:applied interpersonal conduct", "interpersonal ethics", 5},
    {0, 24, "philosophy:specialized:law", "law", 4},
    {0, 25, "philosophy:specialized:education", "education", 4},
    {0, 26, "philosophy:specialized:language grammar", "grammar", 1},
    {0, 27, "philosophy:specialized:language etymology", "etymology", 4},
    {0, 28, "philosophy:specialized:politics diplomacy", "diplomacy", 2},
    {0, 29, "philosophy:specialized:politics government forms", "government", 2},
    {0, 30, "philosophy:specialized:politics economic policy", "economic policy", 2},
    {0, 31, "philosophy:specialized:politics social welfare", "social welfare", 3},
    {1, 0, "philosophy:logic:inductive reasoning", "inductive reasoning", 3},
    {1, 1, "philosophy:logic:direct inference", "direct inference", 3},
    {1, 2, "philosophy:aesthetics:nature of beauty", "beauty", 1},
    {1, 3, "philosophy:aesthetics:value of art", "art", 1},
    {1, 4, "philosophy:specialized:language dictionary", "dictionaries", 3},
    {2, 0, "mathematics:method:proof by contradiction", "proof by contradiction", 4},
    {2, 1, "mathematics:notation:zero", "nothingness", 3},
    {2, 2, "mathematics:notation:negative numbers", "negative quantities", 3},
    {2, 3, "mathematics:notation:large numbers", "very large numbers", 3},
    {2, 4, "mathematics:notation:positional", "positional notation", 2},
    {2, 5, "mathematics:geometry:basic objects", "geometric objects", 4},
    {2, 6, "mathematics:method:exhaustion", "exhaustion", 4},
    {2, 7, "mathematics:geometry:similar and congruent triangles", "congruent triangles", 4},
    {2, 8, "mathematics:geometry:geometric mean theorem", "right triangles", 3},
    {2, 9, "mathematics:geometry:isosceles base angles equal", "isosceles triangles", 2},
    {2, 10, "mathematics:geometry:inscribed triangle on diameter is right", "inscribed triangles", 2},
    {2, 11, "mathematics:geometry:pythagorean theorem", "right triangles", 5},
    {2, 12, "mathematics:geometry:pythagorean triples small", "right triangles", 5},
    {2, 13, "mathematics:geometry:pythagorean triples 3 digit", "right triangles", 5},
    {2, 14, "mathematics:geometry:pythagorean triples 4 digit", "right triangles", 5},
    {2, 15, "mathematics:geometry:existence of incommensurable ratios", "incommensurable ratios", 1},
    {2, 16, "mathematics:method:axiomatic reasoning", "axiomatic reasoning", 3},
    {2, 17, "mathematics:numbers:unique prime factorization", "prime divisors", 3},
    {2, 18, "mathematics:numbers:algorithm for computing gcd", "common divisors", 2},
    {2, 19, "mathematics:geometry:volume of pyramid", "pyramids", 2},
    {2, 20, "mathematics:geometry:volume of cone", "cones", 2},
    {2, 21, "mathematics:geometry:volume of sphere", "spheres", 2},
    {2, 22, "mathematics:geometry:pi to 4 digits", "circles", 3},
    {2, 23, "mathematics:numbers:division algorithm", "division", 2},
    {2, 24, "mathematics:geometry:table of chord values", "chord lengths", 2},
    {2, 25, "mathematics:geometry:area of triangle from side lengths", "triangles", 3},
    {2, 26, "mathematics:geometry:area of circle", "circles", 4},
    {2, 27, "mathematics:geometry:pi to 6 digits", "circles", 3},
    {2, 28, "mathematics:geometry:definitions and basic properties of conic sections", "conic sections", 2},
    {2, 29, "mathematics:numbers:chinese remainder algorithm", "remainders", 2},
    {2, 30, "mathematics:geometry:area enclosed by line and parabola", "parabolas", 2},
    {2, 31, "mathematics:numbers:sieve algorithm for primes", "prime numbers", 2},
    {3, 0, "mathematics:numbers:root 2 to 5 digits", "diagonals", 1},
    {3, 1, "mathematics:numbers:infinite primes", "prime numbers", 2},
    {3, 2, "mathematics:numbers:root 2 irrational", "diagonals", 2},
    {3, 3, "mathematics:geometry:surface area of sphere", "spheres", 2},
    {3, 4, "mathematics:algebra:finite summation formulas", "large sums", 2},
    {3, 5, "mathematics:algebra:solving linear systems", "systems of equations", 3},
    {3, 6, "mathematics:algebra:balancing and completion", "equations", 4},
    {3, 7, "mathematics:algebra:quadratic by completing square", "quadratic equations", 2},
    {3, 8, "mathematics:algebra:quadratic formula", "quadratic equations", 3},
    {3, 9, "mathematics:notation:syncopated algebra", "notation", 2},
    {3, 10, "mathematics:geometry:law of sines", "triangle and circles", 3},
    {3, 11, "mathematics:geometry:angle sum difference trig identities", "triangles", 3},
    {3, 12, "mathematics:algebra:pascal's triangle", "powers", 3},
    {3, 13, "mathematics:algebra:solving higher order polynomials", "equations", 2},
    {3, 14, "mathematics:notation:early symbols for operations", "notation", 2},
    {3, 15, "mathematics:algebra:divergence of harmonic series", "the harmonic series", 2},
    {3, 16, "mathematics:geometry:properties of chords", "chords", 2},
    {4, 0, "history:sourcing:basic reliability", "source reliability", 2},
    {4, 1, "history:sourcing:role of systemic bias", "systemic bias", 2},
    {4, 2, "history:sourcing:role of state bias and propaganda", "state bias", 2},
    {4, 3, "history:sourcing:personal interviews", "personal interviews", 2},
    {4, 4, "history:theory:historical causation", "historical causation", 2},
    {4, 5, "history:theory:historical cycles", "cycles", 3},
    {4, 6, "history:theory:social cohesion", "community bonds", 2},
    {4, 7, "history:theory:social conflict", "community conflict", 2},
    {4, 8, "history:form:biography", "biography", 2},
    {4, 9, "history:form:comparative biography", "comparative biography", 2},
    {4, 10, "history:form:biographical dictionaries", "biographical dictionaries", 2},
    {4, 11, "history:form:autobiographical adventure", "autobiographical adventures", 2},
    {4, 12, "history:form:genealogy", "genealogy", 2},
    {4, 13, "history:form:encyclopedia", "the encyclopedia", 2},
    {4, 14, "history:form:cultural history", "cultural history", 2},
    {4, 15, "history:form:cultural comparison", "cultural comparison", 3},
    {4, 16, "history:sourcing:role of cultural differences", "cultural differences", 3},
    {4, 17, "history:form:alternate history", "alternate history", 4},
    {4, 18, "history:sourcing:basic archaeology", "archaeology", 3},
    {4, 19, "history:form:treatise on tech evolution", "technological evolution", 3},
    {5, 0, "astronomy:phases of the moon", "moon phases", 4},
    {5, 1, "astronomy:summer winter moon", "the moon and seasons", 2},
    {5, 2, "astronomy:path of the moon", "the moon's path", 2},
    {5, 3, "astronomy:tides and the moon", "the moon and tides", 3},
    {5, 4, "astronomy:height of tides vs moon and sun", "tidal height", 2},
    {5, 5, "astronomy:summer winter sun", "the sun and seasons", 2},
    {5, 6, "astronomy:relationship between lunar solar year", "lunar and solar years", 2},
    {5, 7, "astronomy:daylight variation with solar year", "daylight and seasons", 2},
    {5, 8, "astronomy:geocentric model", "the sun", 2},
    {5, 9, "astronomy:heliocentric model", "the sun", 3},
    {5, 10, "astronomy:dates of lunar and solar eclipses", "eclipses", 2},
    {5, 11, "astronomy:star charts", "star charts", 2},
    {5, 12, "astronomy:star catalogues 100", "star catalogues", 2},
    {5, 13, "astronomy:star catalogues 1000", "star catalogues", 2},
    {5, 14, "astronomy:star color classification", "the color of stars", 2},
    {5, 15, "astronomy:star magnitude classification", "the brightness of stars", 2},
    {5, 16, "astronomy:shape of the world", "the shape of the world", 2},
    {5, 17, "astronomy:precession of equinoxes", "equinoxes", 2},
    {5, 18, "astronomy:method empirical observation", "empirical observation", 1},
    {5, 19, "astronomy:method path models", "astronomical models", 2},
    {6, 0, "naturalist:method:dissection", "dissection", 1},
    {6, 1, "naturalist:observation:anatomy", "anatomy", 1},
    {6, 2, "naturalist:theory:comparative anatomy", "comparative anatomy", 1},
    {6, 3, "naturalist:theory:classification by physical features", "physical features", 3},
    {6, 4, "naturalist:observation:migration patterns", "migratory patterns", 2},
    {6, 5, "naturalist:observation:reproductive behavior", "reproductive behavior", 3},
    {6, 6, "naturalist:observation:foraging behavior and diet", "foraging behavior", 2},
    {6, 7, "naturalist:theory:food chain", "dietary relationships", 2},
    {6, 8, "naturalist:observation:social behavior", "social behavior", 2},
    {6, 9, "naturalist:observation:diseases", "diseases", 2},
    {6, 10, "naturalist:theory:climatic adaptation", "climatic adaptation", 1},
    {6, 11, "naturalist:observation:embriological development", "embriological development", 2},
    {6, 12, "naturalist:theory:struggle for existence", "the struggle for survival", 3},
    {7, 0, "chemistry:classification:combustibles", "combustible materials", 3},
    {7, 1, "chemistry:classification:ores", "ores", 2},
    {7, 2, "chemistry:metallurgy:alloys", "alloys", 2},
    {7, 3, "chemistry:classification:scratch test", "hardness", 2},
    {7, 4, "chemistry:classification:elemental theory", "elemental materials", 2},
    {7, 5, "chemistry:chemicals:adhesives", "adhesives", 2},
    {7, 6, "chemistry:laboratory:blast furnace", "the blast furnace", 2},
    {7, 7, "chemistry:laboratory:alembic", "the alembic", 2},
    {7, 8, "chemistry:laboratory:theory of liquid-liquid extraction", "liquid extraction", 2},
    {7, 9, "chemistry:laboratory:theory of distillation", "distillation", 1},
    {7, 10, "chemistry:laboratory:theory of evaporation", "evaporation", 1},
    {7, 11, "chemistry:classification:alkali and acids", "alkali and acids", 2},
    {7, 12, "chemistry:laboratory:systematic experiments", "systematic experiments", 2},
    {7, 13, "chemistry:laboratory:glass flask", "the flask", 2},
    {7, 14, "chemistry:laboratory:glass beaker", "the beaker", 2},
    {7, 15, "chemistry:laboratory:glass vial", "the vial", 2},
    {7, 16, "chemistry:laboratory:glass funnel", "the funnel", 2},
    {7, 17, "chemistry:laboratory:crucible", "the crucible", 2},
    {7, 18, "chemistry:chemicals:nitric acid", "spirit of niter", 1},
    {7, 19, "chemistry:chemicals:sulfuric acid", "oil of vitriol", 1},
    {7, 20, "chemistry:chemicals:aqua regia", "aqua regia", 1},
    {7, 21, "chemistry:laboratory:glass ampoule", "the ampoule", 2},
    {7, 22, "chemistry:laboratory:glass retort", "the retort", 2},
    {7, 23, "chemistry:laboratory:lab ovens", "laboratory ovens", 2},
    {8, 0, "geography:surveying:basic", "surveying", 1},
    {8, 1, "geography:surveying:staff", "the surveying staff", 2},
    {8, 2, "geography:cartography:basic", "cartography", 4},
    {8, 3, "geography:surveying:triangulation", "triangulation", 2},
    {8, 4, "geography:surveying:cartographical", "cartographical surveying", 5},
    {8, 5, "geography:surveying:land", "land surveying", 3},
    {8, 6, "geography:surveying:military", "military surveying", 2},
    {8, 7, "geography:surveying:engineering", "surveying for engineering", 2},
    {8, 8, "geography:cartography:geological", "geological cartography", 3},
    {8, 9, "geography:cartography:grid system", "map grids", 2},
    {8, 10, "geography:cartography:distance scale", "distance scales", 2},
    {8, 11, "geography:cartography:height measurements", "height measurements", 2},
    {8, 12, "geography:method:economic data collection", "economic data", 2},
    {8, 13, "geography:cartography:economic", "economic cartography", 2},
    {8, 14, "geography:form:atlas", "the atlas", 2},
    {8, 15, "geography:theory:delta formation", "delta formation", 2},
    {8, 16, "geography:theory:wind patterns", "wind patterns", 3},
    {8, 17, "geography:theory:origin of rainfall from evap condense", "rainfall", 3},
    {8, 18, "geography:theory:water cycle", "the water cycle", 2},
    {8, 19, "geography:theory:latitude climate zones", "climate zones", 2},
    {8, 20, "geography:cartography:accurate maps", "map accuracy", 4},
    {8, 21, "geography:cartography:map projections", "map projections", 2},
    {9, 0, "medicine:theory:disease and fouled water", "disease and fouled water", 2},
    {9, 1, "medicine:method:physical examination", "physical examination", 2},
    {9, 2, "medicine:method:autopsy", "autopsy", 2},
    {9, 3, "medicine:theory:prognosis", "prognosis", 2},
    {9, 4, "medicine:tool:herbal remedies", "herbal remedies", 2},
    {9, 5, "medicine:tool:animal remedies", "animal remedies", 1},
    {9, 6, "medicine:tool:mineral remedies", "mineral remedies", 1},
    {9, 7, "medicine:tool:bandages", "bandages", 2},
    {9, 8, "medicine:theory:disease classification", "disease classification", 3},
    {9, 9, "medicine:theory:toxicology", "toxicology", 2},
    {9, 10, "medicine:theory:acute and chronic conditions", "acute and chronic conditions", 1},
    {9, 11, "medicine:theory:endemic disease", "endemic disease", 1},
    {9, 12, "medicine:theory:epidemic disease", "epidemic disease", 4},
    {9, 13, "medicine:theory:exacerbation", "exacerbation", 1},
    {9, 14, "medicine:theory:paroxysm", "paroxysm", 2},
    {9, 15, "medicine:theory:relapse", "relapse", 1},
    {9, 16, "medicine:theory:convalescence", "convalescence", 2},
    {9, 17, "medicine:method:treatment of traumatic injuries", "traumatic injuries", 4},
    {9, 18, "medicine:method:fracture treatment", "fracture treatment", 3},
    {9, 19, "medicine:theory:fracture classification", "fracture classification", 2},
    {9, 20, "medicine:tool:traction bench", "the traction bench", 2},
    {9, 21, "medicine:method:fracture immobilization", "fracture immobilization", 2},
    {9, 22, "medicine:tool:orthopedic cast", "the orthopedic cast", 1},
    {9, 23, "medicine:method:surgery excision", "excision", 2},
    {9, 24, "medicine:method:surgery incision", "incision", 2},
    {9, 25, "medicine:method:hernia surgery", "hernia surgery", 1},
    {9, 26, "medicine:method:tracheotomy surgery", "tracheotomy surgery", 1},
    {9, 27, "medicine:method:lithotomy surgery", "lithotomy surgery", 1},
    {9, 28, "medicine:method:surgery scraping", "scraping", 1},
    {9, 29, "medicine:method:surgery draining", "draining", 1},
    {9, 30, "medicine:method:surgery probing", "probing", 1},
    {9, 31, "medicine:method:surgery suturing", "suturing", 2},
    {10, 0, "medicine:method:surgery ligature", "ligature", 1},
    {10, 1, "medicine:theory:surgical models", "surgical models", 2},
    {10, 2, "medicine:tool:mud bags as surgical models", "mud bags as surgical models", 2},
    {10, 3, "medicine:tool:plants as surgical models", "plants as surgical models", 2},
    {10, 4, "medicine:tool:animals as surgical models", "animals as surgical models", 2},
    {10, 5, "medicine:theory:specialized surgical instruments", "specialized surgical instruments", 2},
    {10, 6, "medicine:tool:forceps", "forceps", 1},
    {10, 7, "medicine:tool:scalpel", "the scalpel", 2},
    {10, 8, "medicine:tool:surgical scissors", "surgical scissors", 1},
    {10, 9, "medicine:tool:surgical needles", "surgical needles", 2},
    {10, 10, "medicine:method:cataract surgery", "cataract surgery", 2},
    {10, 11, "medicine:method:cauterization", "cauterization", 1},
    {10, 12, "medicine:method:anesthesia", "anesthesia", 1},
    {10, 13, "medicine:theory:pulmonary medicine", "pulmonary medicine", 1},
    {10, 14, "medicine:theory:anatomical studies", "anatomical studies", 1},
    {10, 15, "medicine:theory:classification of bodily fluids", "bodily fluids", 1},
    {10, 16, "medicine:theory:eye anatomy", "eye anatomy", 2},
    {10, 17, "medicine:theory:motor vs sensory nerves", "nerves", 2},
    {10, 18, "medicine:theory:nervous system function", "the nervous system", 1},
    {10, 19, "medicine:theory:reaction time", "reaction time", 1},
    {10, 20, "medicine:theory:blood vessels", "blood vessels", 2},
    {10, 21, "medicine:theory:pulmonary circulation", "pulmonary circulation", 2},
    {10, 22, "medicine:theory:comparative anatomy", "comparative anatomy", 2},
    {10, 23, "medicine:theory:the voice", "the voice", 1},
    {10, 24, "medicine:theory:classification of muscles", "muscles", 2},
    {10, 25, "medicine:theory:classification of mental illnesses", "mental illnesses", 2},
    {10, 26, "medicine:theory:treatment of mental illnesses", "mental illnesses", 2},
    {10, 27, "medicine:tool:dedicated hospitals", "hospitals", 2},
    {10, 28, "medicine:method:professional hospital staff", "hospital staff", 2},
    {10, 29, "medicine:method:specialized wards", "hospital wards", 2},
    {10, 30, "medicine:method:hospital lab", "hospital laboratories", 2},
    {10, 31, "medicine:method:medical school", "medical schools", 2},
    {11, 0, "medicine:method:asylum for mentally ill", "asylums", 2},
    {12, 0, "engineering:horology:shadow clock", "shadow clocks", 4},
    {12, 1, "engineering:horology:water clock", "water clocks", 2},
    {12, 2, "engineering:horology:conical water clock", "conical water clocks", 2},
    {12, 3, "engineering:horology:water clock reservoir", "water clock reservoirs", 2},
    {12, 4, "engineering:horology:astrarium", "the astrarium", 2},
    {12, 5, "engineering:horology:hourglass", "the hourglass", 2},
    {12, 6, "engineering:horology:mechanical clock", "mechanical clocks", 2},
    {12, 7, "engineering:machine:theory of pulley", "the pulley", 2},
    {12, 8, "engineering:machine:pulley", "the pulley", 2},
    {12, 9, "engineering:machine:theory of screw", "the screw", 2},
    {12, 10, "engineering:machine:screw", "the screw", 2},
    {12, 11, "engineering:machine:theory of wheel-and-axle", "the wheel-and-axle", 1},
    {12, 12, "engineering:machine:windlass", "the windlass", 1},
    {12, 13, "engineering:machine:theory of wedge", "the wedge", 2},
    {12, 14, "engineering:machine:theory of lever", "the lever", 2},
    {12, 15, "engineering:machine:lever", "the lever", 2},
    {12, 16, "engineering:machine:straight-beam balance", "the straight-beam balance", 2},
    {12, 17, "engineering:machine:theory of gears", "gears", 2},
    {12, 18, "engineering:machine:warded lock", "the warded lock", 2},
    {12, 19, "engineering:machine:tumbler lock", "the tumbler lock", 2},
    {12, 20, "engineering:machine:padlock", "the padlock", 2},
    {12, 21, "engineering:machine:camshaft", "the camshaft", 2},
    {12, 22, "engineering:machine:crankshaft", "the crankshaft", 2},
    {12, 23, "engineering:machine:water-powered sawmill", "the water-powered sawmill", 2},
    {12, 24, "engineering:machine:chariot odometer", "the chariot odometer", 2},
    {12, 25, "engineering:machine:chain drive", "chain drives", 2},
    {12, 26, "engineering:machine:mechanical compass", "the mechanical compass", 2},
    {12, 27, "engineering:machine:differential gear", "the differential gear", 2},
    {12, 28, "engineering:machine:combination lock", "combination locks", 2},
    {12, 29, "engineering:machine:verge escapement", "the verge escapement", 2},
    {12, 30, "engineering:machine:balance wheel", "the balance wheel", 2},
    {12, 31, "engineering:fluid:theory of siphon", "the siphon", 2},
    {13, 0, "engineering:fluid:valves", "valves", 2},
    {13, 1, "engineering:fluid:force pump", "the force pump", 2},
    {13, 2, "engineering:optics:crystal lens", "the crystal lens", 2},
    {13, 3, "engineering:optics:water-filled spheres", "water-filled spheres", 2},
    {13, 4, "engineering:optics:glass lens", "the glass lens", 2},
    {13, 5, "engineering:optics:camera obscura", "the camera obscura", 1},
    {13, 6, "engineering:optics:parabolic mirror", "the parabolic mirror", 4},
    {13, 7, "engineering:optics:theory of color", "light and color", 2},
    {13, 8, "engineering:optics:theory of rainbows", "rainbows", 2},
    {13, 9, "engineering:optics:law of refraction", "refraction", 2},
    {13, 10, "engineering:design:models and templates", "models and templates", 5},
    {13, 11, "engineering:construction:wood lamination", "lamination", 1},
    {13, 12, "engineering:astronomy:dioptra", "the dioptra", 2},
    {13, 13, "engineering:astronomy:astrolabe", "the astrolabe", 2},
    {13, 14, "engineering:astronomy:armillary sphere", "the armillary sphere", 2},
    {13, 15, "engineering:astronomy:spherical astrolabe", "the spherical astrolabe", 2},
    {13, 16, "engineering:astronomy:mural instrument", "mural instruments", 2},
    {13, 17, "engineering:astronomy:orrery", "the orrery", 2},
    {13, 18, "engineering:machine:water-powered trip hammer", "the water-powered trip hammer", 2},
    {13, 19, "engineering:machine:double-acting piston bellows", "double-acting piston bellows", 1},
    {13, 20, "engineering:fluid:archimedes principle", "water displacement", 4},
    {13, 21, "engineering:optics:atmospheric refraction", "atmospheric refraction", 2},
    {13, 22, "engineering:optics:cause of twilight", "twilight", 2},
    {13, 23, "engineering:optics:height of atmosphere", "the height of the atmosphere", 1},
    {13, 24, "engineering:machine:piston", "the piston", 2},
    {13, 25, "engineering:machine:crank", "the crank", 2},
    {13, 26, "engineering:machine:bellows", "the bellows", 1},
    {13, 27, "engineering:machine:water-powered piston bellows", "the water-powered piston bellows", 1},
    {13, 28, "engineering:machine:water wheel", "the water wheel", 2},
    {13, 29, "engineering:machine:trip hammer", "the trip hammer", 2},
};

const std::vector<std::vector<std::pair<int32_t, int32_t>>> knowledge_test_groups{
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
    {{1, 0}, {1, 1}},
    {{2, 11}, {2, 12}, {2, 13}, {2, 14}},
    {{2, 22}, {2, 27}},
    {{3, 9}, {3, 14}},
    {{5, 12}, {5, 13}},
    {{8, 2}, {8, 20}},
    {{10, 1}, {10, 2}, {10, 3}, {10, 4}},
    {{10, 25}, {10, 26}},
    {{10, 27}, {10, 28}, {10, 29}, {10, 30}},
    {{12, 1}, {12, 2}, {12, 3}},
    {{12, 7}, {12, 8}},
    {{12, 9}, {12, 10}},
    {{12, 14}, {12, 15}},
    {{12, 17}, {12, 27}},
    {{12, 18}, {12, 19}, {12, 20}, {12, 28}},
    {{13, 2}, {13, 3}, {13, 4}},
    {{13, 18}, {13, 29}},
    {{13, 19}, {13, 26}, {13, 27}},
};

const knowledge_topic_rowst &knowledge_test_row(int32_t category, int32_t bit) {
    const knowledge_topic_rowst *row = knowledge_topic_find(category, 1u << bit);
    EXPECT_NE(row, nullptr) << category << " " << bit;
    return *row;
}

std::vector<std::string> knowledge_test_words(const knowledge_topic_rowst &row) {
    const knowledge_title_listst &list = knowledge_topic_title_list(row);
    return {list.words, list.words + list.count};
}

std::vector<std::string> knowledge_test_split(const std::string &path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t colon; (colon = path.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(path.substr(start, colon - start));
    parts.push_back(path.substr(start));
    return parts;
}

} // namespace

TEST(KnowledgeTopicTable, RowsStandByCategoryAndBitWithTheirCounts) {
    ASSERT_EQ(knowledge_topic_row_count(), 312u);
    const std::vector<int32_t> counts{32, 5, 32, 17, 20, 20, 13, 24, 22, 32, 32, 1, 32, 30};
    const knowledge_topic_rowst *rows = knowledge_topic_rows_begin();
    size_t index = 0;
    for (int32_t category = 0; category < 14; ++category) {
        EXPECT_EQ(knowledge_topic_count(category), counts[static_cast<size_t>(category)]);
        for (int32_t bit = 0; bit < counts[static_cast<size_t>(category)]; ++bit, ++index) {
            EXPECT_EQ(rows[index].category, category);
            EXPECT_EQ(rows[index].bit, bit);
            EXPECT_EQ(knowledge_topic_find(category, 1u << bit), &rows[index]);
            // The research rules of the scholars know the same topics.
            EXPECT_TRUE(topic_is_defined(category, bit));
        }
        EXPECT_FALSE(topic_is_defined(category, counts[static_cast<size_t>(category)]));
    }
    EXPECT_EQ(knowledge_topic_count(14), 0);
    EXPECT_EQ(knowledge_topic_count(-1), 0);
}

TEST(KnowledgeTopicTable, PathsShortNamesAndSizesAreTheFixedOnes) {
    ASSERT_EQ(std::size(knowledge_test_rows), knowledge_topic_row_count());
    for (const auto &expected : knowledge_test_rows) {
        const knowledge_topic_rowst &row = knowledge_test_row(expected.category, expected.bit);
        EXPECT_STREQ(row.path, expected.path);
        EXPECT_STREQ(row.short_name, expected.short_name);
        EXPECT_EQ(knowledge_topic_title_list(row).count, expected.title_count) << row.path;
    }
}

TEST(KnowledgeTopicTable, PathsAreUniqueAndFollowTheirCategory) {
    const std::map<int32_t, std::set<std::string>> seconds{
        {0, {"epistemology", "ethics", "logic", "metaphysics", "specialized"}},
        {1, {"aesthetics", "logic", "specialized"}},
        {2, {"geometry", "method", "notation", "numbers"}},
        {3, {"algebra", "geometry", "notation", "numbers"}},
        {4, {"form", "sourcing", "theory"}},
        {6, {"method", "observation", "theory"}},
        {7, {"chemicals", "classification", "laboratory", "metallurgy"}},
        {8, {"cartography", "form", "method", "surveying", "theory"}},
        {9, {"method", "theory", "tool"}},
        {10, {"method", "theory", "tool"}},
        {11, {"method"}},
        {12, {"fluid", "horology", "machine"}},
        {13, {"astronomy", "construction", "design", "fluid", "machine", "optics"}},
    };
    const char *prefixes[14] = {"philosophy", "philosophy", "mathematics", "mathematics", "history",
                                "astronomy",  "naturalist", "chemistry",   "geography",   "medicine",
                                "medicine",   "medicine",   "engineering", "engineering"};
    std::set<std::string> paths;
    const knowledge_topic_rowst *rows = knowledge_topic_rows_begin();
    for (size_t i = 0; i < knowledge_topic_row_count(); ++i) {
        const std::string path = rows[i].path;
        EXPECT_TRUE(paths.insert(path).second) << path;
        const auto parts = knowledge_test_split(path);
        EXPECT_EQ(parts[0], prefixes[rows[i].category]);
        if (rows[i].category == 5) {
            EXPECT_EQ(parts.size(), 2u) << path;
        } else {
            ASSERT_EQ(parts.size(), 3u) << path;
            EXPECT_TRUE(seconds.at(rows[i].category).contains(parts[1])) << path;
        }
    }
}

TEST(KnowledgeTopicTable, FixedDescriptionsAndTitleWordsStandVerbatim) {
    for (const auto &fixed : knowledge_test_fixed_descriptions)
        EXPECT_STREQ(knowledge_test_row(fixed.category, fixed.bit).description, fixed.description);
    for (const auto &fixed : knowledge_test_fixed_titles)
        EXPECT_EQ(knowledge_test_words(knowledge_test_row(fixed.category, fixed.bit)), fixed.words);
    // The three rows the reference texts show for orientation.
    EXPECT_STREQ(knowledge_test_row(2, 6).description, "the method of exhaustion");
    EXPECT_EQ(knowledge_test_words(knowledge_test_row(0, 10)), (std::vector<std::string>{"the Truth", "the Facts"}));
    EXPECT_EQ(knowledge_test_words(knowledge_test_row(2, 6)),
              (std::vector<std::string>{"Exhaustion", "the Proof", "Approximation", "the Method"}));
    EXPECT_EQ(knowledge_test_words(knowledge_test_row(8, 18)),
              (std::vector<std::string>{"the Water Cycle", "Rainfall and Rivers"}));
}

TEST(KnowledgeTopicTable, DescriptionsAreUniqueLowerCasePhrases) {
    std::set<std::string> seen;
    const knowledge_topic_rowst *rows = knowledge_topic_rows_begin();
    for (size_t i = 0; i < knowledge_topic_row_count(); ++i) {
        const std::string text = rows[i].description;
        ASSERT_FALSE(text.empty()) << rows[i].path;
        EXPECT_TRUE(seen.insert(text).second) << text;
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isupper(c); })) << text;
    }
}

TEST(KnowledgeTopicTable, TitleListsHaveTheirSizesAndShareOnlyWithinGroups) {
    std::map<int32_t, int32_t> by_size;
    std::map<int32_t, std::pair<int32_t, int32_t>> first_user; // list -> first topic using it
    std::map<std::pair<int32_t, int32_t>, size_t> group_of;
    for (size_t g = 0; g < knowledge_test_groups.size(); ++g)
        for (const auto &topic : knowledge_test_groups[g])
            group_of[topic] = g;
    const knowledge_topic_rowst *rows = knowledge_topic_rows_begin();
    for (size_t i = 0; i < knowledge_topic_row_count(); ++i) {
        const knowledge_topic_rowst &row = rows[i];
        const auto words = knowledge_test_words(row);
        ++by_size[static_cast<int32_t>(words.size())];
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << row.path;
        for (const std::string &word : words) {
            ASSERT_FALSE(word.empty()) << row.path;
            const bool article =
                word.starts_with("the ") && word.size() > 4 && std::isupper(static_cast<unsigned char>(word[4]));
            EXPECT_TRUE(article || std::isupper(static_cast<unsigned char>(word[0]))) << word;
        }
        const auto topic = std::make_pair(row.category, row.bit);
        auto [it, fresh] = first_user.emplace(row.title_list, topic);
        if (!fresh) {
            // A list is shared only by the topics of one group.
            ASSERT_TRUE(group_of.contains(topic)) << row.path;
            ASSERT_TRUE(group_of.contains(it->second)) << row.path;
            EXPECT_EQ(group_of[topic], group_of[it->second]) << row.path;
        }
    }
    EXPECT_EQ(by_size, (std::map<int32_t, int32_t>{{1, 50}, {2, 189}, {3, 39}, {4, 21}, {5, 12}, {6, 1}}));
    for (const auto &group : knowledge_test_groups)
        for (const auto &topic : group)
            EXPECT_EQ(knowledge_test_row(topic.first, topic.second).title_list,
                      knowledge_test_row(group[0].first, group[0].second).title_list);
    // No two lists hold the same words: sharing is by group only.
    std::set<std::vector<std::string>> contents;
    for (size_t i = 0; i < knowledge_topic_title_list_count(); ++i) {
        knowledge_topic_rowst probe{0, 0, "", "", "", static_cast<int32_t>(i)};
        EXPECT_TRUE(contents.insert(knowledge_test_words(probe)).second);
    }
}

TEST(KnowledgeTopicTable, OnlyExactSingleBitsFindATopic) {
    EXPECT_EQ(knowledge_topic_find(0, 0), nullptr);
    EXPECT_EQ(knowledge_topic_find(0, 3), nullptr);
    EXPECT_EQ(knowledge_topic_find(-1, 1), nullptr);
    EXPECT_EQ(knowledge_topic_find(14, 1), nullptr);
    EXPECT_EQ(knowledge_topic_find(11, 2), nullptr);
    EXPECT_EQ(knowledge_topic_find(13, 1u << 30), nullptr);
    EXPECT_EQ(knowledge_topic_find(13, 1u << 31), nullptr);
    EXPECT_NE(knowledge_topic_find(11, 1), nullptr);
}
