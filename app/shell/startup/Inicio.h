#pragma once
// The start of the program, as its block runs it: Qt's own texts in Portuguese, the
// splash on the screen while the main window is made (its creation connects and may
// ask its questions, which come above the splash), then the splash gone and the
// main window shown as the application's main form. The program block then runs the
// message loop; the display tests start the program through the same steps.
namespace app {

class TFPrincipal;

// The main window made and shown; it belongs to the application.
TFPrincipal* IniciaPrograma();

}  // namespace app
