// Comparing fixed drawings entity by entity: a key per drawn entity that does
// not depend on direction (lines) and can be taken of the mirror image about
// x = 0, for mirror-twin and symmetry checks.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace tqtest {

// Kind, geometry (rounded to 1e-6), silhouette flag, font and width of a drawn
// entity; of its mirror image about x = 0 when mirror_x is set. Lines compare
// without direction; arcs by centre, radius, end points and middle point.
std::string entity_key(const tqk::DrawnEntity &e, bool mirror_x = false);

// Sorted keys of the drawn entities in sets of the given name (and their
// subsets); all sets when the name is empty.
std::vector<std::string> entity_keys(const tqk::Drawing &d, const std::string &set = "",
                                     bool mirror_x = false);

// The drawn entities whose set, or an enclosing set, has the given name.
std::vector<tqk::DrawnEntity> entities_in(const tqk::Drawing &d, const std::string &set);

// True when every set opened has been closed again.
bool all_sets_closed();

}  // namespace tqtest
