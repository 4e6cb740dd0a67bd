// Drawing symbols shared by generators and wrappers. Each draws about the
// origin of the current reference position into a named set of its own.
#pragma once

namespace tq {

void tq0600(double d1);             // horizontal centre line of length d1
void tq0601(double d1);             // centre cross of size d1
void tq0603(double d1);             // circle of diameter d1
void tq0607(double d1, double d2);  // circle d1 with centre cross 1.5 d1, at (d2, 0)
void tq0611(double d1, double d2, const char *direction, int len = 1);  // two parallel lines
void tq0612(double d1);  // vertical centre line of length d1
void tq0615(double d1);  // line from the origin to (-1.2 d1, 0)

}  // namespace tq
