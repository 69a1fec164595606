// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArrayView>

class QIODevice;

// Rewrites a PDF file as Qt's PDF engine writes it (objects one after another, one
// cross-reference table, a trailer) into a smaller one of the same pages: the objects
// that are not streams (a page's object, its resources, its annotations) go into
// compressed object streams, a stream's length is written in its own dictionary, and
// the cross-reference table becomes a compressed cross-reference stream (PDF 1.5). The
// streams themselves (the pages' contents, the font) are copied as they are, so the
// pages are the same pixels. Qt writes each page's objects anew, several hundred bytes
// a page; in object streams they take a few tens.
class CPdfCompactor {
public:
    // Writes the compacted file to target; false when pdf is not laid out as expected
    // (nothing is written then, and the file is best kept as it is) or target fails.
    static bool Compact(QByteArrayView pdf, QIODevice& target);
};
