#include "views/charts/DrawnBoxes.h"

#include <cstdint>

bool DrawnBoxes::Add(const CRect& box)
{
    const std::uint32_t h = std::uint32_t(box.left) * 0x9E3779B1u ^ std::uint32_t(box.top) * 0x85EBCA77u
        ^ std::uint32_t(box.right) * 0xC2B2AE3Du ^ std::uint32_t(box.bottom) * 0x27D4EB2Fu;
    Slot& slot = m_slots[(h ^ (h >> 15)) % kSlots];
    if (slot.used && slot.box == box)
        return false;
    slot = {box, true};
    return true;
}
