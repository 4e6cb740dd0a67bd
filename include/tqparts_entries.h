/* partdraft: the table of the host routines of libtqparts.so.
 *
 * This list is the one place where the routines are named: the declarations in
 * tqparts.h, the linker's list of exported symbols, the selectors' routes, the
 * command-line tool's table and the tests' tables are all made from it.
 *
 * Include it after defining the row macros you need (the others expand to
 * nothing); it undefines them all at its end:
 *
 *   TQ_SELECTOR(name, kind, first, last, c21, c31, c41, c51, c61, c71)
 *     A selector: checks the text block, forwards R[first] ... R[last] and calls
 *     the target of the variant code (c21 for code 21 ...). kind is
 *       internal  targets are internal placement wrappers (TQ_INTERNAL_WRAPPER)
 *                 taking the forwarded reals as a 1-based array;
 *       exported  targets are exported placement wrappers taking the forwarded
 *                 reals as last - first + 1 references;
 *       ribbed    targets are generators reading the host's whole block, which
 *                 is listed on standard output first (last is the highest
 *                 element read);
 *       turned    the entry draws its views itself (BRF005); the targets name
 *                 its side and end view.
 *   TQ_CAPTIONS(name, c21, c31, c41, c51, c61, c71)
 *     What each view of a selector shows.
 *   TQ_WRAPPER(name, inputs, placement, generator, set)
 *     An exported placement wrapper: opens the named set, hidden-entity mode 2,
 *     places the view (none, zeros, turned, zeros_turn) and calls the generator
 *     with its inputs d1 ... dN.
 *   TQ_GENERATOR(name, inputs, generator, set)
 *     An exported generator: the bare view, drawn into its own set inside the
 *     set the caller has open.
 *   TQ_INTERNAL_WRAPPER(name, shape, placement, generator, addition, set)
 *     A placement wrapper reached only from a selector; shape names how its
 *     inputs are reordered for the generator (see drafting/wrappers.h).
 *
 * The view codes of every selector: */
#ifndef TQ_VIEW_CODES
#define TQ_VIEW_CODES 21, 31, 41, 51, 61, 71
#endif

#ifndef TQ_SELECTOR
#define TQ_SELECTOR(name, kind, first, last, c21, c31, c41, c51, c61, c71)
#endif
#ifndef TQ_CAPTIONS
#define TQ_CAPTIONS(name, c21, c31, c41, c51, c61, c71)
#endif
#ifndef TQ_WRAPPER
#define TQ_WRAPPER(name, inputs, placement, generator, set)
#endif
#ifndef TQ_GENERATOR
#define TQ_GENERATOR(name, inputs, generator, set)
#endif
#ifndef TQ_INTERNAL_WRAPPER
#define TQ_INTERNAL_WRAPPER(name, shape, placement, generator, addition, set)
#endif

/* clang-format off */

/* Stepped-shaft housing. R[124] reaches only TQ7603; the 114th input of
 * TQ7604 ... TQ7606 is R[125]. */
TQ_SELECTOR(tq9220_, internal, 11, 125, tq7602, tq7603, skip_124<tq7604>, skip_124<tq7605>, skip_124<tq7606>, tq7607)
TQ_CAPTIONS(tq9220_, "side view", "shaft, housing and base", "end view with slots", "end view with tool pattern", "base view with pockets", "side view turned")
/* Flanged housing. */
TQ_SELECTOR(tq9222_, internal, 11, 124, tq7612, tq7613, tq7614, tq7615, tq7616, tq7617)
TQ_CAPTIONS(tq9222_, "side view", "housing profile", "end view with slots", "end view with tool pattern", "profile with inner lines", "side view turned")
/* Collar journal. */
TQ_SELECTOR(tq9224_, internal, 11, 21, tq7628, tq7629, tq7630, tq7631, tq7632, tq7633)
TQ_CAPTIONS(tq9224_, "side view", "side view", "end view", "end view", "side view", "side view turned")
/* Stepped pin. */
TQ_SELECTOR(tq9225_, internal, 11, 18, tq7634, tq7635, tq7636, tq7637, tq7638, tq7639)
TQ_CAPTIONS(tq9225_, "side view", "side view", "end view", "end view", "side view", "side view turned")
/* Ribbed round part: the whole real block; the highest element read is R[73]. */
TQ_SELECTOR(tq9227_, ribbed, 11, 73, tq2622, tq2662, tq2664, tq2665, tq2666, tq2667)
TQ_CAPTIONS(tq9227_, "side view", "side view", "end view with rib ring", "hole circle", "side view", "side view")
/* Housed part with stepped body. */
TQ_SELECTOR(tq9301_, exported, 11, 101, tq7672_, tq7673_, tq7674_, tq7675_, tq7676_, tq7677_)
TQ_CAPTIONS(tq9301_, "side view", "plan view with ribs", "end view, body side", "end view, flange side", "plan view without ribs", "side view mirrored")
/* Conical housed part with boss. */
TQ_SELECTOR(tq9302_, exported, 11, 67, tq7682_, tq7683_, tq7684_, tq7685_, tq7686_, tq7687_)
TQ_CAPTIONS(tq9302_, "side view", "plan view with ribs", "end view, body side", "end view, flange side", "plan view with housing feature", "side view mirrored")
/* Foot-mounted housing with slotted disc. */
TQ_SELECTOR(tq9304_, exported, 11, 101, tq7722_, tq7723_, tq7724_, tq7725_, tq7726_, tq7727_)
TQ_CAPTIONS(tq9304_, "side view", "plan view", "end view", "end view without flange", "plan view with slotted foot", "side view turned")
/* Second foot-mounted housing. */
TQ_SELECTOR(tq9305_, exported, 11, 81, tq7732_, tq7733_, tq7734_, tq7735_, tq7736_, tq7737_)
TQ_CAPTIONS(tq9305_, "side view", "plan view", "end view", "end view without flange", "plan view with recess", "side view turned")
/* Turned part with hole circle: 21, 31, 61 to the right, 71 to the left. */
TQ_SELECTOR(BRF005, turned, 11, 31, side_view, side_view, end_view, end_view, side_view, side_view)
TQ_CAPTIONS(BRF005, "side view", "side view", "end view", "end view", "side view", "side view, left")

/* Exported placement wrappers; d1 ... dN are R[11] ... of the selector. */
TQ_WRAPPER(tq7672_, 91, zeros, tq2810, "TQ7672")
TQ_WRAPPER(tq7673_, 91, zeros, tq2811, "TQ7673")
TQ_WRAPPER(tq7674_, 91, zeros, tq2812, "TQ7674")
TQ_WRAPPER(tq7675_, 91, zeros, tq2813, "TQ7675")
TQ_WRAPPER(tq7676_, 91, zeros, tq2814, "TQ7676")
TQ_WRAPPER(tq7677_, 91, zeros, tq2815, "TQ7677")
TQ_WRAPPER(tq7682_, 57, zeros, tq2820, "TQ7682")
TQ_WRAPPER(tq7683_, 57, zeros, tq2821, "TQ7683")
TQ_WRAPPER(tq7684_, 57, zeros, tq2822, "TQ7684")
TQ_WRAPPER(tq7685_, 57, zeros, tq2823, "TQ7685")
TQ_WRAPPER(tq7686_, 57, zeros, tq2824, "TQ7686")
TQ_WRAPPER(tq7687_, 57, zeros, tq2825, "TQ7687")
TQ_WRAPPER(tq7722_, 91, zeros, tq2832, "TQ7722")
TQ_WRAPPER(tq7723_, 91, zeros, tq2833, "TQ7723")
TQ_WRAPPER(tq7724_, 91, zeros, tq2834, "TQ7724")
TQ_WRAPPER(tq7725_, 91, zeros, tq2835, "TQ7725")
TQ_WRAPPER(tq7726_, 91, zeros, tq2836, "TQ7726")
TQ_WRAPPER(tq7727_, 91, turned, tq2837, "TQ7727")
TQ_WRAPPER(tq7732_, 71, zeros, tq2842, "TQ7732")
TQ_WRAPPER(tq7733_, 71, zeros, tq2843, "TQ7733")
TQ_WRAPPER(tq7734_, 71, zeros, tq2844, "TQ7734")
TQ_WRAPPER(tq7735_, 71, zeros, tq2845, "TQ7735")
TQ_WRAPPER(tq7736_, 71, zeros, tq2846, "TQ7736")
TQ_WRAPPER(tq7737_, 71, turned, tq2847, "TQ7737")

/* Exported generators. */
TQ_GENERATOR(tq2810_, 91, tq2810, "TQ2810")
TQ_GENERATOR(tq2811_, 91, tq2811, "TQ2811")
TQ_GENERATOR(tq2812_, 91, tq2812, "TQ2812")
TQ_GENERATOR(tq2813_, 91, tq2813, "TQ2813")
TQ_GENERATOR(tq2814_, 91, tq2814, "TQ2814")
TQ_GENERATOR(tq2815_, 91, tq2815, "TQ2815")
TQ_GENERATOR(tq2820_, 57, tq2820, "TQ2820")
TQ_GENERATOR(tq2821_, 57, tq2821, "TQ2821")
TQ_GENERATOR(tq2822_, 57, tq2822, "TQ2822")
TQ_GENERATOR(tq2823_, 57, tq2823, "TQ2823")
TQ_GENERATOR(tq2824_, 57, tq2824, "TQ2824")
TQ_GENERATOR(tq2825_, 57, tq2825, "TQ2825")
TQ_GENERATOR(tq2832_, 91, tq2832, "TQ2832")
TQ_GENERATOR(tq2833_, 91, tq2833, "TQ2833")
TQ_GENERATOR(tq2834_, 91, tq2834, "TQ2834")
TQ_GENERATOR(tq2835_, 91, tq2835, "TQ2835")
TQ_GENERATOR(tq2836_, 91, tq2836, "TQ2836")
TQ_GENERATOR(tq2837_, 91, tq2837, "TQ2837")
TQ_GENERATOR(tq2842_, 71, tq2842, "TQ2842")
TQ_GENERATOR(tq2843_, 71, tq2843, "TQ2843")
TQ_GENERATOR(tq2844_, 71, tq2844, "TQ2844")
TQ_GENERATOR(tq2845_, 71, tq2845, "TQ2845")
TQ_GENERATOR(tq2846_, 71, tq2846, "TQ2846")
TQ_GENERATOR(tq2847_, 71, tq2847, "TQ2847")

/* Internal placement wrappers of the selectors tq9220_ ... tq9225_. */
TQ_INTERNAL_WRAPPER(tq7602, stepped_shaft, none, tq2602, tq7602_addition, "TQ7602")
TQ_INTERNAL_WRAPPER(tq7603, stepped_shaft, none, tq2603, nullptr, "TQ7603")
TQ_INTERNAL_WRAPPER(tq7604, stepped_shaft, none, tq2604, nullptr, "TQ7604")
TQ_INTERNAL_WRAPPER(tq7605, stepped_shaft, none, tq2605, nullptr, "TQ7605")
TQ_INTERNAL_WRAPPER(tq7606, stepped_shaft, none, tq2606, nullptr, "TQ7606")
TQ_INTERNAL_WRAPPER(tq7607, stepped_shaft, none, tq2607, tq7607_addition, "TQ7607")
TQ_INTERNAL_WRAPPER(tq7612, stepped_shaft, none, tq2612, tq7612_addition, "TQ7612")
TQ_INTERNAL_WRAPPER(tq7613, stepped_shaft, none, tq2613, nullptr, "TQ7613")
TQ_INTERNAL_WRAPPER(tq7614, stepped_shaft, none, tq2614, nullptr, "TQ7614")
TQ_INTERNAL_WRAPPER(tq7615, stepped_shaft, none, tq2615, nullptr, "TQ7615")
TQ_INTERNAL_WRAPPER(tq7616, stepped_shaft, none, tq2616, nullptr, "TQ7616")
TQ_INTERNAL_WRAPPER(tq7617, stepped_shaft, none, tq2617, tq7617_addition, "TQ7617")
TQ_INTERNAL_WRAPPER(tq7628, turned_part, zeros, tq2628, nullptr, "TQ7628")
TQ_INTERNAL_WRAPPER(tq7629, turned_part, zeros, tq2628, nullptr, "TQ7629")
TQ_INTERNAL_WRAPPER(tq7630, turned_part, none, tq2629, nullptr, "TQ7630")
TQ_INTERNAL_WRAPPER(tq7631, turned_part, none, tq2629, nullptr, "TQ7631")
TQ_INTERNAL_WRAPPER(tq7632, turned_part, zeros, tq2628, nullptr, "TQ7632")
TQ_INTERNAL_WRAPPER(tq7633, turned_part, zeros_turn, tq2628, nullptr, "TQ7633")
TQ_INTERNAL_WRAPPER(tq7634, turned_part, zeros, tq2634, nullptr, "TQ7634")
TQ_INTERNAL_WRAPPER(tq7635, turned_part, zeros, tq2634, nullptr, "TQ7635")
TQ_INTERNAL_WRAPPER(tq7636, turned_part, none, tq2635, nullptr, "TQ7636")
TQ_INTERNAL_WRAPPER(tq7637, turned_part, none, tq2635, nullptr, "TQ7637")
TQ_INTERNAL_WRAPPER(tq7638, turned_part, zeros, tq2634, nullptr, "TQ7638")
TQ_INTERNAL_WRAPPER(tq7639, turned_part, zeros_turn, tq2634, nullptr, "TQ7639")

/* clang-format on */

#undef TQ_SELECTOR
#undef TQ_CAPTIONS
#undef TQ_WRAPPER
#undef TQ_GENERATOR
#undef TQ_INTERNAL_WRAPPER
