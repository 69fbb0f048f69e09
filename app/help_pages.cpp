#include "app/help_pages.h"

#include "app/command_line.h"
#include "app/keyboard_keys.h"

namespace nyplot {
namespace {

// The keys as the keyboard list shows them.
QString KeyTable() {
  QString table = "<table border='1' cellpadding='3'><tr><th>Key</th><th>Function</th></tr>";
  for (const TKeyRow& row : KeyboardKeys())
    table += "<tr><td>" + QString(row.Keys).toHtmlEscaped() + "</td><td>" + QString(row.Function).toHtmlEscaped() +
             "</td></tr>";
  return table + "</table>";
}

}  // namespace

const std::vector<THelpPage>& HelpPages() {
  static const std::vector<THelpPage> pages = {
      {kHelpContents, "Contents",
       "<h2>NyPlot help</h2>"
       "<p>NyPlot shows HP-GL and HP-GL/2 plot files, prints them to scale, saves and copies the drawing "
       "and sends plot files to a plotter.</p>"
       "<ul>"
       "<li><a href='help:1400'>The main window</a></li>"
       "<li><a href='help:1410'>Zooming, panning and rotating</a></li>"
       "<li><a href='help:1420'>The command line</a></li>"
       "<li><a href='help:140'>Settings</a></li>"
       "</ul>"},
      {kHelpMainWindow, "The main window",
       "<h2>The main window</h2>"
       "<p>Open a plot file with <b>File | Open…</b>, the first tool bar button, or by dropping it on the "
       "window; the plot opened is shown. The eye button, the <b>Activate</b> menu and the keys Enter "
       "and Esc switch the view on and off; the status bar at the bottom says what they did.</p>"
       "<p>The caption shows the plot's name once it is open. A plot of several pages opens on its "
       "first page, with \"Page 1 of N\" in the caption and the status bar; Page Up and Page Down, "
       "Ctrl+Home and Ctrl+End and <b>View | Go to Page…</b> show the others. Print 1:1, HardCopy and "
       "Save as ask whether to take the page shown or all pages (saved as NAME, NAME-2, NAME-3 …). "
       "With <b>Open further pages in new windows</b> (settings, Desktop page) NyPlot instead offers to "
       "start another window for the next page.</p>"
       "<p><b>File | Print preview</b> shows the sheets of paper Print 1:1 or HardCopy puts out, drawn as "
       "they print: turn the paper, choose the scale of Print 1:1 (the one it then prints at) and the "
       "sheets to print in its tool bar, and print from there.</p>"
       "<p><b>View | Measure</b> (the ruler button, or M) measures on the plot: click two points to see "
       "their distance in millimetres and plotter units and the angle from the first to the second, "
       "counter-clockwise from the plot's x axis. A click within a few pixels of a line's end, a "
       "corner or a centre takes that point exactly; a square or a circle shows it under the "
       "cursor. Esc ends measuring.</p>"
       "<p><b>View | Find</b> (Ctrl+F) opens a bar under the drawing: what you type there is looked for "
       "in the labels of the page shown, in any letter case. Each label that holds it is outlined and the "
       "one found is brought into view; the status bar says which of how many it is. F3 or Enter goes "
       "to the next, Shift+F3 or Shift+Enter to the one before, Esc closes the bar.</p>"
       "<p><b>View | Pens</b> opens a panel beside the drawing with the pens the page shown draws with: "
       "each with its colour, width and number of objects, and a check box. Uncheck a pen to hide what it "
       "draws; <b>Show all</b> brings every pen back. With <b>Export what is shown</b> on, Save as, Copy, "
       "Send Mail and printing leave the hidden pens out too.</p>"
       "<p><b>File | Recent</b> lists the last ten plots opened; a plot no longer there is taken off the "
       "list. <b>File | Reload</b> (F5) reads the plot file again and keeps zoom, pan and page. With "
       "<b>View | Follow file changes</b> on (the default), NyPlot does so by itself once a program "
       "writing the file has finished (for half a second nothing more was written); a file that "
       "disappears leaves the last picture on the screen.</p>"
       "<p>The status bar shows where the mouse pointer is on the plot, in millimetres and in plotter "
       "units (0.025 mm), the zoom (100% is the plot's true size on the screen), the page shown and "
       "the plot's size; at its left it says what the last command did.</p>"
       "<p>The tool bar buttons, from the left: Open, Activate, Print to Scale, Send to Plotter, "
       "Hardcopy, Send Email, Printer setup, Zoom In, Zoom Out, Zoom All, Mappingmode (isotropic or "
       "anisotropic), Plotinfo, Save as, Measure and Exit. A right click on a button hides it; a right click on "
       "its empty place brings it back.</p>"
       "<p>See also <a href='help:1410'>navigation</a> and <a href='help:0'>the contents</a>.</p>"},
      {1410, "Zooming, panning and rotating",
       "<h2>Zooming, panning and rotating</h2>"
       "<p>Drag a rectangle with the left mouse button to zoom into it. Drag with the middle button, or "
       "with the left one while Space is held, to move the drawing. A right click (or a middle click "
       "that moves nothing) zooms all. The mouse wheel zooms in and out around the pointer, with or "
       "without Ctrl; with Shift, or turned sideways, it moves the drawing to the side.</p>" +
           KeyTable() +
           "<p>Alt with the cursor keys turns the drawing: Up 0&deg;, Left 90&deg;, Down 180&deg;, Right "
           "270&deg;.</p>"
           "<p>The pan pad (turned on in the settings) pans with its eight arrows; its centre button zooms "
           "all. It sits beside the drawing; drag it by its rim up or down, or over the other half of the "
           "window to move it to that side.</p>"},
      // The text that --help prints, so that the two never tell different
      // stories.
      {1420, "The command line",
       "<h2>The command line</h2><pre>" + QString::fromStdString(UsageText()).toHtmlEscaped() + "</pre>"},
      // The settings dialog's notebook and its first page share a context,
      // and each page has its own, in the order of the tabs.
      {140, "Settings: Desktop",
       "<h2>Settings: Desktop</h2>"
       "<p>The settings dialog (menu <b>Options</b>) has the pages Desktop, "
       "<a href='help:150'>Startup</a>, <a href='help:160'>Pens</a>, <a href='help:170'>Print</a>, "
       "<a href='help:180'>Ports</a> and <a href='help:190'>About</a>. OK applies the settings; "
       "Cancel keeps the old ones; Standard restores the page's defaults; Help shows the page's topic.</p>"
       "<p>This page sets what is saved on exit (the palette, the window position, the tool bar "
       "buttons; the window's size and whether it was maximized are kept in any case), the tool bar "
       "and pan pad, hints, automatic stretching of the drawing when the window "
       "is resized, the page frames of the preview, the pan direction, the zoom and pan steps in "
       "percent, and whether the later pages of a plot open in windows of their own.</p>"},
      {150, "Settings: Startup",
       "<h2>Settings: Startup</h2><p>How the window starts: isotropic or anisotropic, active or not, "
       "its size and position, the orientation and whether it sizes itself to the drawing. The page "
       "also names the configuration file in use.</p>"},
      {160, "Settings: Pens",
       "<h2>Settings: Pens</h2><p>The colour and width of each pen, the background colour (white, as "
       "paper is, unless you choose another), the width correction and the palettes (ACAD, an HP-GL/2 "
       "plotter's pens, from the configuration file, or from the plot). Double-click a colour, or "
       "press its number, to choose it. A plot that colours some of its pens draws the others in an "
       "HP-GL/2 plotter's colours.</p>"
       "<p><b>True line widths</b> draws every pen as wide as the plot makes it at the drawing's "
       "scale, never thinner than a pixel, with the line ends and joins the plot asks for; zooming in "
       "makes it wider, as on paper. Turned off, the width correction and <b>Zoom width</b> set the "
       "widths.</p>"
       "<p><b>Keep pens visible</b> draws a pen whose colour is too close to the background darker "
       "on a light background and lighter on a dark one, in its own colour: yellow as a dark yellow, "
       "lime as a green, a white or grey pen in black or white; printing keeps its own colours.</p>"},
      {170, "Settings: Print",
       "<h2>Settings: Print</h2><p>The shrink factor for printing to scale, page numbers, the label "
       "font and size, black printing, the fill density and the alignment on the page.</p>"
       "<p><b>Plotter font</b> writes labels as a pen plotter does, in its stroke font on fixed "
       "character cells, in the pen's colour and width. Turned off, labels are written in the label "
       "font (<b>Font</b>).</p>"},
      {180, "Settings: Ports",
       "<h2>Settings: Ports</h2><p>Where <b>Send to Plotter</b> sends the plot file: a serial or "
       "parallel port, a file or device (<b>Browse…</b> chooses it), or the printer; the serial "
       "parameters and the prefix and suffix sent before and after the file. With nothing chosen here, "
       "Send to Plotter opens this page.</p>"},
      {190, "Settings: About",
       "<h2>Settings: About</h2><p>The versions of the viewer and of the interpreter library. "
       "<b>Kill DLL</b> unloads the interpreter library and loads it again.</p>"},
  };
  return pages;
}

const THelpPage& HelpPage(int context) {
  for (const THelpPage& page : HelpPages())
    if (page.Context == context) return page;
  return HelpPages().front();
}

}  // namespace nyplot
