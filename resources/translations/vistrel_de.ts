<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AfxOpenRegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AfxWriteFileSafely</name>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program replaced it during the save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no backup copy of the old content could be made beside it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is being saved by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has been changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file on disk was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may be incomplete; its old content is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save of %1 did not finish; the file as it was before is kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that every user may write in, and it is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wait for another program was cancelled</source>
        <translation>das Warten auf das andere Programm wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>&quot;If I could gather every star that falls into the sea, I would string them on a silver thread and hang them where you sleep,
so that each night you wake to find the whole sky turned toward you, and know my heart keeps watch until dawn.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dedicated to: Selvanne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <source>Window size is too small!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChildSystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nex&amp;t	Ctrl+F6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorDialog</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <source>Unknown option --%1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCsvFile</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory to open a file of %2 lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCsvLayoutWriter</name>
    <message>
        <source>lines around its values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values that hold its separator &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the columns %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCsvParser</name>
    <message>
        <source>line %1, cell %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 1: the text is UTF-16; save it as UTF-8 or plain ASCII text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is one cell too many where each line holds one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is one cell too many for a table of %3 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no column &quot;%1&quot;: no header line names its columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no column &quot;%1&quot;; its columns are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no column %1; it has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the quoted cell %2 has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: more than %2 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number within 32 bits (-2147483648 to 2147483647)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 columns (%2); choose one with --column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 columns, without names; choose one by its number with --column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the first column stops counting the rows at line %1: %2 where %3 was expected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocFileWatcher</name>
    <message>
        <source>%1 The document keeps what it showed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Reload it and lose your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not in the expected format: it ends too soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory to open %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Waiting for another program to finish saving %1…</source>
        <translation>Warten, bis ein anderes Programm %1 fertig gespeichert hat …</translation>
    </message>
</context>
<context>
    <name>CEntryEditor</name>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds 1 to the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtracts 1 from the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for a value and adds it after this entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes this entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the dialog that modifies, deletes or adds a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFileFollower</name>
    <message>
        <source>%1 holds more values than a document can.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLinesMarkersView</name>
    <message>
        <source>Line cannot be of zero thickness!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>* This program was first written with plain arrays, allocated and grown by hand...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Then it was rewritten on a growable array class in less than 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Morvick is sitting next to my right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* 2 girls sitting next to my left are playing &quot;Wheel Of Fortune&quot; on the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* I finally found the &quot;Shakespeare In Love&quot; song by Ondravel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* That Pellan always skips Computer Music class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* That Championship Manager is the worst game ever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* I went to went to Australia alone for 1 month and 22 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Love is blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* An easter egg is implemented in the &quot;Help About&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Dastor helped me debug this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* That &quot;Twinkle Twinkle Little Star&quot; goes the same as the alphabet song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Clicking on the OK button will close the message box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* That I have too much time on my hands?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did You Know?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMultiDocTemplate</name>
    <message>
        <source>%1: not enough memory to show it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintDialog</name>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSeriesView</name>
    <message>
        <source>Bar chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines and markers chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to add to the %1 values: nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num of pairs:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatusBar</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CView</name>
    <message>
        <source>Nothing was printed: the printout has %1 page, none of them among those chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, none of them among those chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: the printer did not take the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print to %1: the file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Das Drucken wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>CViewRenderer</name>
    <message>
        <source>Cannot tell the format of %1: name it .png, .svg or .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no view to draw.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CViewWidget</name>
    <message>
        <source>Not enough memory to draw this window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVistrelApp</name>
    <message>
        <source>CSV files (*.csv;*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVistrelCommandLineInfo</name>
    <message>
        <source>Unknown view &quot;%1&quot;: choose %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --column needs a column&apos;s name or number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --view needs a value: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --column needs a value: a column&apos;s name or number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --follow needs a file to follow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options --view and --column need a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVistrelDoc</name>
    <message>
        <source>Following %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped following %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document was edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving over %1 would lose %2, which Vistrel does not keep. Save the series under another name with Save As.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of %1 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>CVistrelView</name>
    <message>
        <source>Num of pairs:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected X entry: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corresponding Y value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must have at least 1 element remaining.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWindowList</name>
    <message>
        <source>&amp;More Windows...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Window:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Not enough memory to finish this action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed March 15 1999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Data View:
  Ctrl key + Left-click
 -&gt; For modification/deletion/addition of
     Y-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Other Views:
  Ctrl key + Left-click  -&gt;Increment Y-value
  Ctrl key + Right-click-&gt;Decrement Y-value
  Shift key + Left-click-&gt;Add Y-value
  Shift key + Right-click-&gt;Delete Y-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Clicking is done on the X-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification of Y-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Y-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Y-Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the new value in the text box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntriesText</name>
    <message>
        <source>, … and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>Value cannot be greater than 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value cannot be less than 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must have at least 1 element remaining.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Data View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Lines and Markers View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Columns Vi&amp;ew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Ba&amp;rs View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;idth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th&amp;inner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;sh-Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;reen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;attern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cr&amp;osshatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;pward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hor&amp;izontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;lid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>
Data View 
Data View
Data View Files (*.dv)
.dv
DataView.Document
Data View Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Lines And Markers View 
Lines And Markers
Lines And Markers (*.lm)
.lm
LinesAndMarkers.Document
Lines And Markers Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Column Chart View 
Column Chart
Column Chart (*.cc)
.cc
ColumnChart.Document
Column Chart Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Bar Chart View 
Bar Chart
Bar Chart (*.bc)
.bc
BarChart.Document
Bar Chart Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open active document to Data view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open active document to Lines and Markers view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open active document in Columns view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open active document in Bars view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display more silly information
More Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the colour of the markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw graph using a thicker line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw graph using a thinner line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw graph using a solid line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw graph using a dashed line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw graph using a dotted line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw graph using a dashed and dotted line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fill/border colour to red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fill/border colour to green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fill/border colour to blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fil/border colour to a custom colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downward hatch (left to right) at 45 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal and vertical crosshatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosshatch at 45 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upward hatch (left to right) at 45 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal hatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Hatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid fill (No pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the window or document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vistrel-render</name>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines view: the line&apos;s width in pixels, from 1 (Line &gt; Width; default 1). Dashed, dotted and dash-dot lines exist only 1 pixel wide: wider, the line is solid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines view: the line&apos;s style, %1 (Line &gt; Style; default solid).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines view: the markers&apos; colour, #RRGGBB or R,G,B (Line &gt; Color; default 225,0,87).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars and columns: the blocks&apos; colour, %1, or a custom colour as #RRGGBB or R,G,B (Block &gt; Colour; default the view&apos;s custom colour).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars and columns: the blocks&apos; fill, %1 (Block &gt; Pattern; default solid).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad line width &quot;%1&quot;: give a whole number of pixels from 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad line width &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad line width &quot;%1&quot;: give a whole number of pixels from 1 to 2147483647.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown line style &quot;%1&quot;: choose %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad marker colour &quot;%1&quot;: give #RRGGBB or R,G,B, each from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad block colour &quot;%1&quot;: choose %2, or give #RRGGBB or R,G,B, each from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown block pattern &quot;%1&quot;: choose %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--line-width, --line-style and --marker-colour are for the lines view (--view lines).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--block-colour and --block-pattern are for the bars and columns views (--view bars or columns).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws one view of a Vistrel document to a PNG, SVG or PDF file, exactly as the
program&apos;s window shows it at the given client size; or writes the series as CSV
text or as a document file. What is written follows the extension of OUT.

FILE is a document file (.dv, .lm, .cc, .bc: one format) or a text file of values
(.csv, .txt, .tsv, .tab, .dat): one value per line, or one line of values separated
by commas, semicolons, tabs or blanks; an optional header line of text; or a table
whose one column left once a first column of labels is set aside (one that counts
0, 1, 2, ... or 1, 2, 3, ..., or dates and names) is the series, or whose column
--column names. Each value is a whole number within 32 bits (5, 5.0, 5e0).

Examples:
  vistrel-render five.bc -o five.png            a bar chart: .bc opens as bars
  vistrel-render values.csv --view columns -o chart.svg
  vistrel-render values.csv -o values.bc        the values as a document file
  vistrel-render sensor.csv --column temp -o temp.png
  vistrel-render saved.dv -o saved.csv          the series as X,Y lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document file or text file of values to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The view to draw: %1. Without it, the view that File Open gives FILE by its extension: .lm lines, .cc columns, .bc bars, others data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client size in pixels, WIDTHxHEIGHT (default 600x400).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to write: OUT.png, OUT.svg or OUT.pdf (a picture), OUT.csv (the series as &quot;X,Y&quot; lines) or OUT.dv, .lm, .cc, .bc (a document file). It must not be FILE itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column of a table in FILE to read: its name in the header line, or its number from 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no document file given (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one document file only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown view &quot;%1&quot;: choose %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad size &quot;%1&quot;: give WIDTHxHEIGHT, each from 1 to %2, for example 600x400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output file given: -o OUT%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format of %1: name it %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the input file itself: choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--column needs the name or the number of a column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--column is for a text file of values (.csv, .txt, .tsv, .tab, .dat), not a document file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory to draw a file of %2 values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
