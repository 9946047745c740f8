#pragma once
// Printing the map through Qt's printing: the shown extent fitted into the page.
#include <string>

class QPrinter;

namespace plat {

class MapView;

// Draws the view's layers on printer's page (a print job of its own). A PDF file is
// written whole or not at all: EWriteError naming it when it cannot be.
void PrintMapOn(const MapView& view, QPrinter& printer);

// Prints the view as a document named docName. With an outputFile the map goes
// to that PDF file; without one it goes to the default printer, or, when no
// printer is set up, to the PDF file docName + ".pdf" in the current folder.
// Returns the PDF file written, or an empty text when a printer got the job.
// EMapError when the job cannot be started, EWriteError when the PDF cannot be written.
std::string PrintMap(const MapView& view, const std::string& docName, const std::string& outputFile = "",
                     bool landscape = false);

}  // namespace plat
