// SPDX-License-Identifier: GPL-3.0-or-later
// The one-pass gesture scans beside the plain scans that they replace, which insert and
// remove one entry at a time (each moving the tail), over random tables of values,
// stored rectangles and click points.
#include "views/charts/GestureScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Records the messages and answers the dialog with a fixed value.
class RecordedPrompts : public CGesturePrompts {
public:
    std::optional<std::int32_t> AskValueToAdd(bool) override { return 0; }
    void ShowMessage(const char* text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

// The scans as a plain loop writes them: the count is read again for each position,
// and every refusal shows its message.
struct PlainScan {
    CArray<std::int32_t> values;
    CArray<CRect> rects;
    HitRule rule;
    std::vector<std::string> messages;

    bool hits(std::int64_t i, CPoint p) const { return HitsEntry(rule, rects[i], p); }
    void step(CPoint p, bool up)
    {
        for (std::int64_t i = 0; i < values.GetSize(); ++i) {
            if (!hits(i, p))
                continue;
            if (up ? values[i] >= 100 : values[i] <= 0)
                messages.emplace_back(up ? GestureText::kAboveMaximum : GestureText::kBelowMinimum);
            else
                values[i] += up ? 1 : -1;
        }
    }
    void insert(CPoint p, std::int32_t v)
    {
        for (std::int64_t i = 0; i < values.GetSize(); ++i) {
            if (!hits(i, p))
                continue;
            values.InsertAt(i + 1, v);
            rects.SetSize(values.GetSize(), 1);
        }
    }
    void remove(CPoint p)
    {
        for (std::int64_t i = 0; i < values.GetSize(); ++i) {
            if (!hits(i, p))
                continue;
            if (values.GetSize() <= 1) {
                messages.emplace_back(GestureText::kLastEntry);
                continue;
            }
            values.RemoveAt(i);
            rects.SetSize(values.GetSize(), 1);
        }
    }
};

enum class Gesture { Increment, Decrement, Insert, Delete };

struct RandomCase {
    const char* name;
    Gesture gesture;
    HitRule rule;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class GestureScanBesidePlainScan : public ::testing::TestWithParam<RandomCase> {};

// A table of random values near the limits and rectangles drawn from a few that
// overlap around the click points, some inverted or empty, so that runs of hits and
// misses of every length occur.
struct RandomTable {
    std::vector<std::int32_t> values;
    std::vector<CRect> rects;
    CPoint click;
};

RandomTable randomTable(std::mt19937& random)
{
    static const CRect shapes[] = {{0, 0, 10, 10},  {5, 5, 15, 15},   {10, 0, 0, 10}, {0, 10, 10, 0},
                                   {0, 0, 0, 0},    {0, 0, 20, 1},    {3, 3, 4, 4},   {-5, -5, 5, 5},
                                   {8, 8, 9, 9},    {20, 20, 30, 30}, {9, 0, 10, 20}, {10, 10, 5, 5}};
    static const std::int32_t edges[] = {-1, 0, 1, 99, 100, 101, 50};
    RandomTable t;
    const int n = int(random() % 41);
    for (int i = 0; i < n; ++i) {
        t.values.push_back(edges[random() % std::size(edges)]);
        t.rects.push_back(shapes[random() % std::size(shapes)]);
    }
    t.click = {int(random() % 14) - 2, int(random() % 14) - 2};
    return t;
}

template <class T>
std::vector<T> items(const CArray<T>& a)
{
    return {a.begin(), a.end()};
}

} // namespace

TEST_P(GestureScanBesidePlainScan, GivesTheSameEntriesRectanglesAndFirstMessages)
{
    const RandomCase c = GetParam();
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        const RandomTable t = randomTable(random);
        PlainScan plain;
        for (std::size_t i = 0; i < t.values.size(); ++i) {
            plain.values.Add(t.values[i]);
            plain.rects.Add(t.rects[i]);
        }
        plain.rule = c.rule;
        CArray<std::int32_t> values = plain.values;
        CArray<CRect> rects = plain.rects;
        RecordedPrompts prompts;
        const std::int32_t added = std::int32_t(random() % 101);
        switch (c.gesture) {
        case Gesture::Increment:
            plain.step(t.click, true);
            IncrementHits(values, rects, c.rule, t.click, prompts);
            break;
        case Gesture::Decrement:
            plain.step(t.click, false);
            DecrementHits(values, rects, c.rule, t.click, prompts);
            break;
        case Gesture::Insert: {
            const std::int64_t before = values.GetSize();
            plain.insert(t.click, added);
            EXPECT_EQ(InsertAfterHits(values, rects, c.rule, t.click, added), plain.values.GetSize() - before);
            break;
        }
        case Gesture::Delete:
            plain.remove(t.click);
            DeleteHits(values, rects, c.rule, t.click, prompts);
            break;
        }
        ASSERT_EQ(items(values), items(plain.values)) << "round " << round;
        ASSERT_EQ(items(rects), items(plain.rects)) << "round " << round;
        // Each message once, where the plain scan showed it first.
        std::vector<std::string> first;
        for (const std::string& m : plain.messages)
            if (std::find(first.begin(), first.end(), m) == first.end())
                first.push_back(m);
        ASSERT_EQ(prompts.messages, first) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Random, GestureScanBesidePlainScan,
    ::testing::Values(RandomCase{"IncrementAsLaidOut", Gesture::Increment, HitRule::AsLaidOut},
                      RandomCase{"IncrementNormalised", Gesture::Increment, HitRule::Normalised},
                      RandomCase{"DecrementAsLaidOut", Gesture::Decrement, HitRule::AsLaidOut},
                      RandomCase{"DecrementNormalised", Gesture::Decrement, HitRule::Normalised},
                      RandomCase{"InsertAsLaidOut", Gesture::Insert, HitRule::AsLaidOut},
                      RandomCase{"InsertNormalised", Gesture::Insert, HitRule::Normalised},
                      RandomCase{"DeleteAsLaidOut", Gesture::Delete, HitRule::AsLaidOut},
                      RandomCase{"DeleteNormalised", Gesture::Delete, HitRule::Normalised}),
    [](const auto& info) { return std::string(info.param.name); });
