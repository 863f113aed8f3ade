#pragma once
// The bundled licence files as people read them. Most are Debian's machine-readable copyright files
// (paragraphs of "Files", "Copyright" and "License" fields); they are shown as the package, where it
// comes from, its copyright holders grouped by licence and then the full licence texts, without the
// packaging's own entries. Any other file (a plain licence text) is shown as it is.
#include <QString>

namespace vornakit::app {

QString readableLicenceText(const QString& text);

}  // namespace vornakit::app
