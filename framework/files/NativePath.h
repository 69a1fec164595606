// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class QString;
class QUrl;

// Paths in the framework are the file system's own bytes, whatever their encoding, so
// that a name which is not valid UTF-8 still reaches the file it names. They become
// QStrings only to be shown or handed to Qt's widgets.

// path made absolute against the working folder, "." and ".." taken out and repeated
// separators joined.
std::string AfxAbsolutePath(const std::string& path);
// The last component of path.
std::string AfxFileNameOf(const std::string& path);
// The folder that holds path ("." for a bare name).
std::string AfxFolderOf(const std::string& path);
// path with every link resolved; empty when path does not exist.
std::string AfxCanonicalPath(const std::string& path);
// path for display and for Qt's widgets; bytes that are not UTF-8 show as U+FFFD.
QString AfxPathToQString(const std::string& path);
// A path that came from Qt (a file dialog, a drop) in the file system's bytes. A component
// that Qt could not decode (it holds U+FFFD) is looked up among its folder's real names.
std::string AfxPathFromQString(const QString& path);
// The local file a file: URL names, in the file system's bytes (the URL keeps bytes that
// are not UTF-8 percent-encoded; QUrl::toLocalFile would replace them).
std::string AfxPathFromFileUrl(const QUrl& url);
