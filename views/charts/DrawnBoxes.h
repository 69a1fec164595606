#pragma once
#include "framework/Rect.h"

#include <cstddef>
#include <vector>

// The boxes of shapes already drawn in one colour, in a table of fixed size: a shape of
// that colour whose box is found here paints no new pixel. A box replaces whatever box
// stood in its slot, so the table never grows with the series and a box forgotten only
// costs drawing it again.
class DrawnBoxes {
public:
    DrawnBoxes() : m_slots(kSlots) {}

    // Remembers the box; false when it was drawn already.
    bool Add(const CRect& box);

private:
    struct Slot {
        CRect box;
        bool used = false;
    };
    static constexpr std::size_t kSlots = 4096;
    std::vector<Slot> m_slots;
};
