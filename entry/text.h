// Blank-padded fixed-width texts: copy and compare as the host's text fields
// are handled (no terminator, trailing blanks insignificant).
#pragma once

namespace tq {

// Fills exactly dlen characters of dst: the first min(dlen, slen) characters of
// src, then blanks.
void text_copy(char *dst, const char *src, int dlen, int slen);

// 0 when equal once the shorter is padded with blanks; otherwise the signed
// difference of the first differing characters (taken as signed 8-bit values).
int text_compare(const char *a, const char *b, int la, int lb);

// The text checks of every entry on its text block: 1 when T[1] does not begin
// with "Z1", 2 when T[3] does not begin with a capital S, else 0. Only the
// characters tested are read.
int text_status(const char *T);

}  // namespace tq
