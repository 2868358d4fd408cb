<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>ActionGuide</name>
    <message>
        <source>menu del tasto destro</source>
        <translation>right-click menu</translation>
    </message>
    <message>
        <source>menu del tasto destro, «%1»</source>
        <translation>right-click menu, “%1”</translation>
    </message>
    <message>
        <source>pulsante «%1»</source>
        <translation>button “%1”</translation>
    </message>
    <message>
        <source>tastiera</source>
        <translation>keyboard</translation>
    </message>
    <message>
        <source>Azione</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tasti</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Dove</source>
        <translation>Where</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Orvanta - moto composto</source>
        <translation>Orvanta - compound motion</translation>
    </message>
    <message>
        <source>Avvia</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Avvia o ferma il moto (Spazio)</source>
        <translation>Start or stop the motion (Space)</translation>
    </message>
    <message>
        <source>Un passo</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>Il punto seguente della curva (freccia a destra)</source>
        <translation>The next point of the curve (Right arrow)</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Torna all&apos;inizio del moto (tasto Home)</source>
        <translation>Back to the start of the motion (Home key)</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Mostra subito tutta la curva (tasto Fine)</source>
        <translation>Show the whole curve at once (End key)</translation>
    </message>
    <message>
        <source>&amp;Velocità:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>Gradi del primo angolo α al secondo</source>
        <translation>Degrees of the first angle α per second</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chiude la finestra (Esc)</source>
        <translation>Closes the window (Esc)</translation>
    </message>
    <message>
        <source>Primo angolo α:</source>
        <translation>First angle α:</translation>
    </message>
    <message>
        <source>L&apos;angolo di C sulla prima ellisse</source>
        <translation>The angle of C on the first ellipse</translation>
    </message>
    <message>
        <source>Secondo angolo:</source>
        <translation>Second angle:</translation>
    </message>
    <message>
        <source>α × PR ridotto a un giro, come nel grafico</source>
        <translation>α × PR reduced to one turn, as in the plot</translation>
    </message>
    <message>
        <source>Giri di P:</source>
        <translation>Turns of P:</translation>
    </message>
    <message>
        <source>I giri compiuti da P intorno a C</source>
        <translation>The turns P has made around C</translation>
    </message>
    <message>
        <source>P (x; y):</source>
        <translation>Point P (x; y):</translation>
    </message>
    <message>
        <source>Le coordinate di P rispetto a O, nelle unità del grafico</source>
        <translation>The coordinates of P from O, in the units of the plot</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Mostra il moto su tutto lo schermo, o torna alla finestra (F11)</source>
        <translation>Show the motion on the whole screen, or back in the window (F11)</translation>
    </message>
    <message>
        <source>Moto composto</source>
        <translation>Compound motion</translation>
    </message>
    <message>
        <source>Primo angolo α %1, secondo angolo %2, giri di P %3, P in %4</source>
        <translation>First angle α %1, second angle %2, turns of P %3, P at %4</translation>
    </message>
    <message>
        <source>Salva animazione…</source>
        <translation>Save animation…</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>La guida di Orvanta (F1)</source>
        <translation>Orvanta&apos;s help (F1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orvanta: opzione sconosciuta: %1
</source>
        <translation>orvanta: unknown option: %1
</translation>
    </message>
    <message>
        <source>Uso: orvanta [-h | --help] [--version] [opzioni di Qt] [GRAFICI.orvanta]
</source>
        <translation>Usage: orvanta [-h | --help] [--version] [Qt options] [PLOTS.orvanta]
</translation>
    </message>
    <message>
        <source>Uso: orvanta [OPZIONE]... [GRAFICI.orvanta]
Orvanta insegna la curva composta: il percorso di un punto che corre su una
seconda ellisse, il cui centro corre su una prima ellisse. Si apre sulla legenda
con la teoria; poi si tara lo schermo, si scrivono i semiassi e il periodo e si
traccia la curva.

Con un file di grafici (.orvanta), dopo la taratura si apre la finestra del
grafico con i grafici del file.

  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Valgono anche le opzioni di Qt, come -platform NOME e -display SCHERMO.
</source>
        <translation>Usage: orvanta [OPTION]... [PLOTS.orvanta]
Orvanta teaches the compound curve: the path of a point that runs on a second
ellipse, whose centre runs on a first ellipse. It opens on the legend with the
theory; then the screen is calibrated, the semi-axes and the period are typed in
and the curve is plotted.

With a file of plots (.orvanta), the plot window opens after the calibration
with the file&apos;s plots.

  -h, --help     show this help and exit
      --version  show the version and exit

Qt&apos;s options work too, such as -platform NAME and -display SCREEN.
</translation>
    </message>
    <message>
        <source>orvanta: un solo file di grafici alla volta: %1
</source>
        <translation>orvanta: one file of plots at a time: %1
</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Terra e Luna (i dati di prova)</source>
        <translation>Earth and Moon (the sample data)</translation>
    </message>
    <message>
        <source>I dati di prova della finestra dei parametri, in km: la Luna a dieci volte la sua distanza, perché le onde del suo percorso intorno al Sole si vedano.</source>
        <translation>The parameter window&apos;s sample data, in km: the Moon at ten times its distance, so that the waves of its path around the Sun show.</translation>
    </message>
    <message>
        <source>Terra e Luna, alle vere dimensioni</source>
        <translation>Earth and Moon, at their true sizes</translation>
    </message>
    <message>
        <source>L&apos;orbita della Terra intorno al Sole e quella della Luna intorno alla Terra, in km, alle loro vere dimensioni: il percorso della Luna intorno al Sole è convesso in ogni suo punto, e a questa scala non si distingue dall&apos;orbita della Terra.</source>
        <translation>The Earth&apos;s orbit around the Sun and the Moon&apos;s around the Earth, in km, at their true sizes: the Moon&apos;s path around the Sun is convex at every point, and at this scale cannot be told from the Earth&apos;s orbit.</translation>
    </message>
    <message>
        <source>Mercurio visto dalla Terra</source>
        <translation>Mercury seen from the Earth</translation>
    </message>
    <message>
        <source>In milioni di km: la prima ellisse è l&apos;orbita apparente del Sole intorno alla Terra, la seconda quella di Mercurio intorno al Sole. In un anno Mercurio fa tre anelli, i suoi moti retrogradi.</source>
        <translation>In millions of km: the first ellipse is the Sun&apos;s apparent orbit around the Earth, the second Mercury&apos;s orbit around the Sun. In a year Mercury makes three loops, its retrograde motions.</translation>
    </message>
    <message>
        <source>Venere vista dalla Terra</source>
        <translation>Venus seen from the Earth</translation>
    </message>
    <message>
        <source>Marte visto dalla Terra</source>
        <translation>Mars seen from the Earth</translation>
    </message>
    <message>
        <source>In milioni di km: l&apos;orbita apparente del Sole intorno alla Terra e quella di Marte intorno al Sole. Il grafico copre un anno, un giro del primo angolo; l&apos;anello del moto retrogrado di Marte comincia solo alla fine di quel giro, e non è nella figura.</source>
        <translation>In millions of km: the Sun&apos;s apparent orbit around the Earth and Mars&apos;s orbit around the Sun. The plot covers one year, one turn of the first angle; the loop of Mars&apos;s retrograde motion only begins as that turn ends, and is not in the picture.</translation>
    </message>
    <message>
        <source>Giove visto dalla Terra</source>
        <translation>Jupiter seen from the Earth</translation>
    </message>
    <message>
        <source>In milioni di km: l&apos;orbita apparente del Sole intorno alla Terra e quella di Giove intorno al Sole. In un anno Giove percorre un dodicesimo della sua orbita, e la Terra che gira intorno al Sole gli fa fare un anello.</source>
        <translation>In millions of km: the Sun&apos;s apparent orbit around the Earth and Jupiter&apos;s orbit around the Sun. In a year Jupiter goes a twelfth of the way round its orbit, and the Earth turning around the Sun makes it draw a loop.</translation>
    </message>
    <message>
        <source>Saturno visto dalla Terra</source>
        <translation>Saturn seen from the Earth</translation>
    </message>
    <message>
        <source>In milioni di km: l&apos;orbita apparente del Sole intorno alla Terra e quella di Saturno intorno al Sole. In un anno Saturno percorre un trentesimo della sua orbita, con un anello del moto retrogrado.</source>
        <translation>In millions of km: the Sun&apos;s apparent orbit around the Earth and Saturn&apos;s orbit around the Sun. In a year Saturn goes a thirtieth of the way round its orbit, with one loop of retrograde motion.</translation>
    </message>
    <message>
        <source>Marte visto dalla Terra, in tre anni</source>
        <translation>Mars seen from the Earth, over three years</translation>
    </message>
    <message>
        <source>In milioni di km: l&apos;orbita apparente del Sole intorno alla Terra e quella di Venere intorno al Sole. In un anno Venere percorre più di un giro e mezzo della sua orbita e fa un anello. Nella vista da O (F7) la linea arancione è la sua elongazione, l&apos;angolo tra Venere e il Sole: non supera mai i 46 gradi circa.</source>
        <translation>In millions of km: the Sun&apos;s apparent orbit around the Earth and Venus&apos;s orbit around the Sun. In a year Venus goes more than one and a half times round its orbit and makes one loop. In the view from O (F7) the orange line is its elongation, the angle between Venus and the Sun: it never goes beyond about 46 degrees.</translation>
    </message>
    <message>
        <source>Lo stesso Marte per tre giri del primo angolo, tre anni: l&apos;anello del suo moto retrogrado, vicino all&apos;opposizione, ora è nella figura. Nella vista da O (F7) è l&apos;unico tratto ombreggiato, dove la direzione di Marte torna indietro.</source>
        <translation>The same Mars over three turns of the first angle, three years: the loop of its retrograde motion, near opposition, is now in the picture. In the view from O (F7) it is the one shaded stretch, where the direction of Mars goes back.</translation>
    </message>
</context>
<context>
    <name>ExploreRows</name>
    <message>
        <source>Inizio dell&apos;intervallo del cursore</source>
        <translation>Start of the slider&apos;s range</translation>
    </message>
    <message>
        <source>Fine dell&apos;intervallo del cursore</source>
        <translation>End of the slider&apos;s range</translation>
    </message>
    <message>
        <source>L&apos;inizio dell&apos;intervallo deve essere minore della fine</source>
        <translation>The start of the range must be less than its end</translation>
    </message>
    <message>
        <source>I giri del primo angolo che la curva copre</source>
        <translation>The turns of the first angle that the curve covers</translation>
    </message>
    <message>
        <source>Giri</source>
        <translation>Turns</translation>
    </message>
</context>
<context>
    <name>ExploreWindow</name>
    <message>
        <source>Orvanta - esplora</source>
        <translation>Orvanta - explore</translation>
    </message>
    <message>
        <source>Grafico esplorato</source>
        <translation>Explored plot</translation>
    </message>
    <message>
        <source>Traccia nel grafico</source>
        <translation>Draw in the plot window</translation>
    </message>
    <message>
        <source>Anima</source>
        <translation>Animate</translation>
    </message>
    <message>
        <source>Scrive i valori nei campi dei parametri e li traccia nel grafico (Ctrl+Invio)</source>
        <translation>Writes the values into the parameter fields and plots them in the plot window (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Mostra il moto con questi valori (F5)</source>
        <translation>Shows the motion with these values (F5)</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Salva variazione…</source>
        <translation>Save sweep…</translation>
    </message>
    <message>
        <source>Esempi</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Vista da O…</source>
        <translation>View from O…</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Rimpicciolisci</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Torna alla scala del grafico</source>
        <translation>Back to the plot&apos;s own scale</translation>
    </message>
    <message>
        <source>Chiudi (prima lascia lo schermo intero)</source>
        <translation>Close (first leaves full screen)</translation>
    </message>
    <message>
        <source>Sposta la vista a sinistra</source>
        <translation>Move the view left</translation>
    </message>
    <message>
        <source>Sposta la vista a destra</source>
        <translation>Move the view right</translation>
    </message>
    <message>
        <source>Sposta la vista in alto</source>
        <translation>Move the view up</translation>
    </message>
    <message>
        <source>Sposta la vista in basso</source>
        <translation>Move the view down</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salvataggio di «%1»…</source>
        <translation>Saving “%1”…</translation>
    </message>
</context>
<context>
    <name>ExportedPictures</name>
    <message>
        <source>Orvanta - Legenda</source>
        <translation>Orvanta - Legend</translation>
    </message>
    <message>
        <source>Orvanta - esplora</source>
        <translation>Orvanta - explore</translation>
    </message>
    <message>
        <source>Orvanta - vista da O</source>
        <translation>Orvanta - view from O</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>manca il permesso di scrivere lì</source>
        <translation>there is no permission to write there</translation>
    </message>
    <message>
        <source>non c&apos;è più spazio sul disco</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>a folder is in its place</translation>
    </message>
    <message>
        <source>una parte del percorso non è una cartella</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>il disco si può solo leggere</source>
        <translation>the disk can only be read</translation>
    </message>
    <message>
        <source>la memoria non basta</source>
        <translation>there is not enough memory</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>è una cartella, non un file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>è una FIFO (una pipe con nome), non un file</source>
        <translation>it is a FIFO (a named pipe), not a file</translation>
    </message>
    <message>
        <source>è un dispositivo, non un file</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>è un socket, non un file</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>il file è in sola lettura e non viene sostituito</source>
        <translation>the file is read-only and is not replaced</translation>
    </message>
    <message>
        <source>Impossibile salvare «%1»: %2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
</context>
<context>
    <name>FilmFile</name>
    <message>
        <source>impossibile caricare la libreria dei filmati: %1</source>
        <translation>cannot load the library of films: %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>AVANTI</source>
        <translation>NEXT</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>OK - continua</source>
        <translation>OK - continue</translation>
    </message>
    <message>
        <source>KLICCA  sulla barra di scorrimento fino a che la figura che compare risulti un cerchio</source>
        <translation>CLICK on the scroll bar until the figure that appears is a circle</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Per calibrare l&apos; impostazione corretta della risoluzione dello SCHERMO</source>
        <translation>To calibrate the correct setting of the SCREEN resolution</translation>
    </message>
    <message>
        <source>Impostare la risoluzione SCHERMO</source>
        <translation>Set the SCREEN resolution</translation>
    </message>
    <message>
        <source>Figura di prova</source>
        <translation>Test figure</translation>
    </message>
    <message>
        <source>Due assi e la figura rossa di prova, disegnata con il fattore d&apos;aspetto %1: sullo schermo tarato è un cerchio.</source>
        <translation>Two axes and the red test figure, drawn with the aspect factor %1: on a calibrated screen it is a circle.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Ellisse con centro nel riferimento</source>
        <translation>Ellipse centred on the origin</translation>
    </message>
    <message>
        <source>Asse Maggiore</source>
        <translation>Major Axis</translation>
    </message>
    <message>
        <source>Asse Minore</source>
        <translation>Minor Axis</translation>
    </message>
    <message>
        <source>Asse Maggiore &gt; Asse Minore</source>
        <translation>Major Axis &gt; Minor Axis</translation>
    </message>
    <message>
        <source>Ellisse con centro sul perimetro  dell&apos;altra</source>
        <translation>Ellipse centred on the other&apos;s perimeter</translation>
    </message>
    <message>
        <source>Periodo Rivoluzione</source>
        <translation>Revolution Period</translation>
    </message>
    <message>
        <source>CONTINUA</source>
        <translation>CONTINUE</translation>
    </message>
    <message>
        <source>Per prova trascrivi  i dati Terra-Luna</source>
        <translation>For a try, fill in the Earth-Moon data</translation>
    </message>
    <message>
        <source>LEGENDA</source>
        <translation>LEGEND</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Per Asse Maggiore = Asse Minore si avrà una circonferenza.</source>
        <translation>With Major Axis = Minor Axis you will get a circle.                </translation>
    </message>
    <message>
        <source>PR = Periodo di Rivoluzione</source>
        <translation>PR = Period of Revolution</translation>
    </message>
    <message>
        <source>(Provare cambiando solo il PR)</source>
        <translation>(Try changing only the PR)</translation>
    </message>
    <message>
        <source>Manca un Asse</source>
        <translation>An Axis is missing</translation>
    </message>
    <message>
        <source>Non è un Numero</source>
        <translation>Not a Number</translation>
    </message>
    <message>
        <source>Apri grafici…</source>
        <translation>Open plots…</translation>
    </message>
    <message>
        <source>Esplora i parametri…</source>
        <translation>Explore the parameters…</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>ESCI</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Cancella e riprendi</source>
        <translation>Clear and resume</translation>
    </message>
    <message>
        <source>RIPRENDI</source>
        <translation>RESUME</translation>
    </message>
    <message>
        <source>IN NERO LA CURVA                 BASE</source>
        <translation>IN BLACK THE BASE CURVE</translation>
    </message>
    <message>
        <source>Anima il moto…</source>
        <translation>Animate the motion…</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Esempi</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Salva i grafici…</source>
        <translation>Save plots…</translation>
    </message>
    <message>
        <source>Apri grafici…</source>
        <translation>Open plots…</translation>
    </message>
    <message>
        <source>Esplora i parametri…</source>
        <translation>Explore the parameters…</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Apertura dei grafici…</source>
        <translation>Opening the plots…</translation>
    </message>
    <message>
        <source>Vista da O…</source>
        <translation>View from O…</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>Finestre più grandi</source>
        <translation>Larger windows</translation>
    </message>
    <message>
        <source>Finestre più piccole</source>
        <translation>Smaller windows</translation>
    </message>
    <message>
        <source>Finestre alla misura del disegno</source>
        <translation>Windows at their design size</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Orvanta - guida</source>
        <translation>Orvanta - help</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Informazioni su Orvanta</source>
        <translation>About Orvanta</translation>
    </message>
    <message>
        <source>Software libero, sotto la GNU General Public License, versione 3 o (a scelta) una versione successiva.</source>
        <translation>Free software, under the GNU General Public License, version 3 or (at your option) any later version.</translation>
    </message>
    <message>
        <source>Le stesse immagini e gli stessi filmati si fanno dalla riga di comando con %1.</source>
        <translation>The same pictures and films are made from the command line with %1.</translation>
    </message>
</context>
<context>
    <name>LegendDocument</name>
    <message>
        <source>sen</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>la posizione di P è data da: </source>
        <translation>the position of P is given by: </translation>
    </message>
    <message>
        <source>Tratto da un testo di meccanica celeste, capitolo &quot;Moti composti su due ellissi&quot;</source>
        <translation>From a text on celestial mechanics, chapter &quot;Compound motions on two ellipses&quot;</translation>
    </message>
    <message>
        <source>Date due ellissi, una con centro nell&apos;origine e l&apos;altra sul perimetro della prima, e il periodo P</source>
        <translation>Given two ellipses, one centred at the origin and the other on the perimeter of the first, and the period P</translation>
    </message>
    <message>
        <source>, che lega solo gli angoli e non gli archi:</source>
        <translation>, which ties only the angles and not the arcs:</translation>
    </message>
    <message>
        <source> se il periodo lega gli angoli al centro delle ellissi di semiassi q, m, </source>
        <translation> if the period ties the angles at the centres of the ellipses with semi-axes q, m, </translation>
    </message>
    <message>
        <source> e q&apos;, m&apos;, </source>
        <translation> and q&apos;, m&apos;, </translation>
    </message>
    <message>
        <source>&apos;, e il periodo: </source>
        <translation>&apos;, and the period: </translation>
    </message>
    <message>
        <source>e  </source>
        <translation>and  </translation>
    </message>
    <message>
        <source> se il periodo lega gli angoli parametrici delle circonferenze appartenenti alle ellissi, e il periodo: </source>
        <translation> if the period ties the parametric angles of the circles belonging to the ellipses, and the period: </translation>
    </message>
    <message>
        <source>Osservazione: nel caso </source>
        <translation>Remark: in case </translation>
    </message>
    <message>
        <source> (non considerato qui) la curva risultante è irregolare, perché ad angoli proporzionali delle ellissi non corrispondono, in generale, archi proporzionali delle ellissi stesse; nel caso </source>
        <translation> (not considered here) the resulting curve is irregular, because proportional angles of the ellipses do not, in general, correspond to proportional arcs of the ellipses themselves; in case </translation>
    </message>
    <message>
        <source> la curva risultante è invece proporzionale, perché ad angoli proporzionali delle circonferenze corrispondono archi proporzionali delle ellissi.</source>
        <translation> the resulting curve is instead proportional, because proportional angles of the circles correspond to proportional arcs of the ellipses.</translation>
    </message>
    <message>
        <source>Per q = m, oppure q&apos; = m&apos;, o per entrambe, le ellissi diventano circonferenze.</source>
        <translation>For q = m, or q&apos; = m&apos;, or both, the ellipses become circles.</translation>
    </message>
</context>
<context>
    <name>LegendView</name>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>MovieExport</name>
    <message>
        <source>Salva variazione</source>
        <translation>Save sweep</translation>
    </message>
    <message>
        <source>Nessun valore della variazione si può disegnare: nessun file scritto.
%1</source>
        <translation>No value of the sweep can be drawn: no file written.
%1</translation>
    </message>
    <message>
        <source>Variazione scritta senza i valori che il grafico rifiuta:
%1</source>
        <translation>Sweep written without the values the plot refuses:
%1</translation>
    </message>
</context>
<context>
    <name>MovieFile</name>
    <message>
        <source>Impossibile salvare «%1»: %2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
    <message>
        <source>Impossibile caricare i codificatori dei filmati: %1</source>
        <translation>Cannot load the films&apos; encoders: %1</translation>
    </message>
    <message>
        <source>Questo formato non è disponibile</source>
        <translation>This format is not available</translation>
    </message>
</context>
<context>
    <name>MovieSaveDialog</name>
    <message>
        <source>Animazione GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Animazione WebP (*.webp)</source>
        <translation>WebP animation (*.webp)</translation>
    </message>
    <message>
        <source>Video MP4 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>Video WebM (*.webm)</source>
        <translation>WebM video (*.webm)</translation>
    </message>
    <message>
        <source>Salva animazione</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo di file:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 al secondo</source>
        <translation>%1 a second</translation>
    </message>
    <message>
        <source>Come la finestra (%1)</source>
        <translation>As the window (%1)</translation>
    </message>
    <message>
        <source>Ripeti all&apos;infinito</source>
        <translation>Loop forever</translation>
    </message>
    <message>
        <source>Per GIF e WebP: tolto il segno, l&apos;animazione si vede una volta</source>
        <translation>For GIF and WebP: unchecked, the animation plays once</translation>
    </message>
    <message>
        <source>Fotogrammi:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Dimensioni:</source>
        <translation>Size:</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo di file:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>«%1» è in sola lettura. Sostituirlo?</source>
        <translation>“%1” is read-only. Replace it?</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Impossibile disegnare l&apos;immagine di %1 × %2 pixel: </source>
        <translation>Cannot draw the picture of %1 × %2 pixels: </translation>
    </message>
    <message>
        <source>un lato può avere al più %1 pixel</source>
        <translation>a side may have at most %1 pixels</translation>
    </message>
    <message>
        <source>la memoria non basta</source>
        <translation>there is not enough memory</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>%1 o %2</source>
        <translation>%1 or %2</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>PlotDescription</name>
    <message>
        <source>tracciato per intero.</source>
        <translation>drawn whole.</translation>
    </message>
    <message>
        <source>fermato dopo %1 punti della curva: %2.</source>
        <translation>stopped after %1 points of the curve: %2.</translation>
    </message>
    <message>
        <source>rifiutato: %1.</source>
        <translation>refused: %1.</translation>
    </message>
    <message>
        <source>Nessun grafico.</source>
        <translation>No plot.</translation>
    </message>
    <message>
        <source>Grafico %1: prima ellisse di assi %2 e %3, seconda ellisse di assi %4 e %5, periodo PR %6; %7</source>
        <translation>Plot %1: first ellipse with axes %2 and %3, second ellipse with axes %4 and %5, period PR %6; %7</translation>
    </message>
</context>
<context>
    <name>PlotFile</name>
    <message>
        <source>«%1» non è un file di grafici di Orvanta: non è un testo JSON.</source>
        <translation>“%1” is not an Orvanta file of plots: it is not JSON text.</translation>
    </message>
    <message>
        <source>«%1» non è un file di grafici di Orvanta: non dice il suo formato.</source>
        <translation>“%1” is not an Orvanta file of plots: it does not say its format.</translation>
    </message>
    <message>
        <source>«%1» non è un file di grafici di Orvanta: è del formato «%2».</source>
        <translation>“%1” is not an Orvanta file of plots: it is of the format “%2”.</translation>
    </message>
    <message>
        <source>In «%1» la versione del formato non si legge.</source>
        <translation>In “%1” the format version cannot be read.</translation>
    </message>
    <message>
        <source>«%1» è un file di grafici della versione %2, più recente della %3 che questo programma sa leggere: serve un Orvanta più nuovo.</source>
        <translation>“%1” is a file of plots of version %2, newer than the %3 this program can read: a newer Orvanta is needed.</translation>
    </message>
    <message>
        <source>In «%1» un valore non si legge: %2.</source>
        <translation>In “%1” a value cannot be read: %2.</translation>
    </message>
    <message>
        <source>«%1» non è un file di grafici di Orvanta: non è un file.</source>
        <translation>“%1” is not an Orvanta file of plots: it is not a file.</translation>
    </message>
    <message>
        <source>Impossibile aprire «%1»: %2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» è troppo grande per un file di grafici: se ne aprono fino a %2 byte.</source>
        <translation>“%1” is too large for a file of plots: files of up to %2 bytes are opened.</translation>
    </message>
    <message>
        <source>Impossibile leggere «%1»: %2</source>
        <translation>Cannot read “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» ha %2 grafici di %3 punti in tutto: se ne aprono fino a %4 punti.</source>
        <translation>“%1” has %2 plots of %3 points in all: at most %4 points are opened.</translation>
    </message>
    <message>
        <source>i %1 grafici hanno %2 punti in tutto, e un file di grafici ne tiene fino a %3</source>
        <translation>the %1 plots have %2 points in all, and a file of plots holds at most %3</translation>
    </message>
</context>
<context>
    <name>PlotFileDialog</name>
    <message>
        <source>Cartella:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo di file:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salva i grafici</source>
        <translation>Save plots</translation>
    </message>
    <message>
        <source>Grafici di Orvanta (*.orvanta)</source>
        <translation>Orvanta plots (*.orvanta)</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Apri grafici</source>
        <translation>Open plots</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>PlotOutcome</name>
    <message>
        <source>Valori fuori CAMPO1-Diminuire gli ASSI Maggiori</source>
        <translation>Values out of RANGE1-Reduce the Major AXES</translation>
    </message>
    <message>
        <source>Valori fuori CAMPO2-Diminuire gli ASSI Maggiori</source>
        <translation>Values out of RANGE2-Reduce the Major AXES</translation>
    </message>
    <message>
        <source>La somma degli ASSI Maggiori è zero: il grafico non ha una scala</source>
        <translation>The sum of the Major AXES is zero: the plot has no scale</translation>
    </message>
    <message>
        <source>Valori fuori CAMPO-Ridurre gli ASSI Maggiori in valore assoluto</source>
        <translation>Values out of RANGE-Reduce the Major AXES in absolute value</translation>
    </message>
    <message>
        <source>Valori fuori CAMPO-Aumentare gli ASSI Maggiori in valore assoluto</source>
        <translation>Values out of RANGE-Increase the Major AXES in absolute value</translation>
    </message>
    <message>
        <source>Impostare la risoluzione SCHERMO</source>
        <translation>Set the SCREEN resolution</translation>
    </message>
    <message>
        <source>Il Periodo di Rivoluzione deve essere maggiore di zero</source>
        <translation>The Period of Revolution must be greater than zero</translation>
    </message>
    <message>
        <source>Periodo di Rivoluzione fuori CAMPO: troppi punti da tracciare</source>
        <translation>Period of Revolution out of RANGE: too many points to plot</translation>
    </message>
</context>
<context>
    <name>PlotPicture</name>
    <message numerus="yes">
        <source>… e altri %n</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Impossibile avviare la stampa.</source>
        <translation>Cannot start printing.</translation>
    </message>
    <message>
        <source>Impossibile completare la stampa.</source>
        <translation>Cannot finish printing.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>La legenda</source>
        <translation>The legend</translation>
    </message>
    <message>
        <source>La taratura</source>
        <translation>The calibration</translation>
    </message>
    <message>
        <source>I parametri</source>
        <translation>The parameters</translation>
    </message>
    <message>
        <source>Il grafico</source>
        <translation>The plot</translation>
    </message>
    <message>
        <source>Il moto composto</source>
        <translation>The compound motion</translation>
    </message>
    <message>
        <source>L&apos;esplorazione</source>
        <translation>Exploring</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>La vista da O</source>
        <translation>The view from O</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>1 pixel = %1 unità</source>
        <translation>1 pixel = %1 units</translation>
    </message>
    <message>
        <source>x = %1   y = %2</source>
        <translation>x = %1   y = %2</translation>
    </message>
    <message>
        <source>α = %1°   x = %2   y = %3</source>
        <translation>α = %1°   x = %2   y = %3</translation>
    </message>
</context>
<context>
    <name>RecentPlotsMenu</name>
    <message>
        <source>Grafici recenti</source>
        <translation>Recent plots</translation>
    </message>
    <message>
        <source>Grafici della sessione precedente</source>
        <translation>Plots of the previous session</translation>
    </message>
</context>
<context>
    <name>RenderArguments</name>
    <message>
        <source>orvanta-render: %1
</source>
        <translation>orvanta-render: %1
</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1%2</source>
        <translation>unknown option: %1%2</translation>
    </message>
    <message>
        <source>%1 non vuole un valore</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>manca il valore di %1</source>
        <translation>missing value for %1</translation>
    </message>
    <message>
        <source>--plot vuole cinque numeri separati da virgole: «%1»</source>
        <translation>--plot wants five numbers separated by commas: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--plot: «%1» non è un numero</source>
        <translation>--plot: &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>argomento inatteso: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--size vuole LARGHEZZAxALTEZZA, da 1 a %1 pixel per lato: «%2»</source>
        <translation>--size wants WIDTHxHEIGHT, 1 to %1 pixels a side: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--incr: «%1» non è un numero</source>
        <translation>--incr: &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>--scale vuole 1, 2 o 4: «%1»</source>
        <translation>--scale wants 1, 2 or 4: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>manca il file da scrivere: -o FILE</source>
        <translation>missing file to write: -o FILE</translation>
    </message>
    <message>
        <source>--size per --scale supera %1 pixel per lato</source>
        <translation>--size times --scale exceeds %1 pixels a side</translation>
    </message>
    <message>
        <source>--plot vuole cinque numeri separati da virgole, con il punto come separatore decimale (7.2, non 7,2): «%1»</source>
        <translation>--plot wants five numbers separated by commas, with a point as the decimal separator (7.2, not 7,2): &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--incr vuole un numero maggiore di 0: «%1»</source>
        <translation>--incr wants a number greater than 0: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--incr: con il fattore d&apos;aspetto %1 il grafico %2 ha un&apos;altezza che non si può disegnare</source>
        <translation>--incr: with the aspect factor %1 plot %2 has a height that cannot be drawn</translation>
    </message>
    <message>
        <source>%1%2 si dà una volta sola</source>
        <translation>%1%2 is given once only</translation>
    </message>
    <message>
        <source>--example: «%1» non è un esempio (--list-examples li elenca)</source>
        <translation>--example: &quot;%1&quot; is not an example (--list-examples lists them)</translation>
    </message>
    <message>
        <source>manca il grafico: --plot MAG1,MIN1,MAG2,MIN2,PR, --sample, --example NOME o un file di grafici</source>
        <translation>missing plot: --plot MAJ1,MIN1,MAJ2,MIN2,PR, --sample, --example NAME or a file of plots</translation>
    </message>
    <message>
        <source>Uso: orvanta-render [--size LxA] [--incr F] [--scale K] --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE
     orvanta-render [OPZIONE]... GRAFICI.orvanta -o FILE
     orvanta-render [--animate | --sweep NOME=A:B] [OPZIONE]... --plot … -o FILE
</source>
        <translation>Usage: orvanta-render [--size WxH] [--incr F] [--scale K] --plot MAJ1,MIN1,MAJ2,MIN2,PR [--plot …] -o FILE
       orvanta-render [OPTION]... PLOTS.orvanta -o FILE
       orvanta-render [--animate | --sweep NAME=A:B] [OPTION]... --plot … -o FILE
</translation>
    </message>
    <message>
        <source>--sweep vuole NOME=A:B, NOME tra MAG1, MIN1, MAG2, MIN2 e PR: «%1»</source>
        <translation>--sweep wants NAME=A:B, NAME one of MAJ1, MIN1, MAJ2, MIN2 and PR: “%1”</translation>
    </message>
    <message>
        <source>--animate e --sweep non vanno insieme</source>
        <translation>--animate and --sweep do not go together</translation>
    </message>
    <message>
        <source>--%1 vale solo con --sweep</source>
        <translation>--%1 goes only with --sweep</translation>
    </message>
    <message>
        <source>--view vuole direction: «%1»</source>
        <translation>--view takes direction: “%1”</translation>
    </message>
    <message>
        <source>--view direction non va con --animate e --sweep</source>
        <translation>--view direction does not go with --animate and --sweep</translation>
    </message>
    <message>
        <source>--view direction vuole un grafico da --plot, --sample o --example</source>
        <translation>--view direction needs a plot from --plot, --sample or --example</translation>
    </message>
    <message>
        <source>-o: con --view direction il file è un .csv: «%1»</source>
        <translation>-o: with --view direction the file is a .csv: “%1”</translation>
    </message>
    <message>
        <source>--projector e --line-width non valgono con --animate</source>
        <translation>--projector and --line-width do not apply to --animate</translation>
    </message>
    <message>
        <source>--turns vuole un numero intero da %1 a %2: «%3»</source>
        <translation>--turns takes a whole number from %1 to %2: “%3”</translation>
    </message>
    <message>
        <source>--%1 vuole un numero intero da %2 a %3: «%4»</source>
        <translation>--%1 wants a whole number from %2 to %3: “%4”</translation>
    </message>
    <message>
        <source>--%1 vale solo con --animate o --sweep</source>
        <translation>--%1 goes only with --animate or --sweep</translation>
    </message>
    <message>
        <source>--animate e --sweep prendono i grafici da --plot, --sample o --example, non da un file di grafici</source>
        <translation>--animate and --sweep take their plots from --plot, --sample or --example, not from a file of plots</translation>
    </message>
    <message>
        <source>-o: «%1» è un filmato: serve --animate o --sweep</source>
        <translation>-o: “%1” is a film: it needs --animate or --sweep</translation>
    </message>
    <message>
        <source>-o: «%1» non finisce in %2 e non è un nome di fotogrammi come %3</source>
        <translation>-o: “%1” does not end in %2 and is not a name of frames such as %3</translation>
    </message>
    <message>
        <source>-o: «%1» non finisce in %2</source>
        <translation>-o: &quot;%1&quot; does not end in %2</translation>
    </message>
    <message>
        <source>-o: il nome del file è troppo lungo: %1 caratteri, al più %2</source>
        <translation>-o: the file name is too long: %1 characters, at most %2</translation>
    </message>
    <message>
        <source>Uso: orvanta-render [OPZIONE]... --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE
Disegna la curva composta come la disegna la finestra del grafico di Orvanta e la scrive
in un file PNG, SVG o PDF, senza schermo.
</source>
        <translation>Usage: orvanta-render [OPTION]... --plot MAJ1,MIN1,MAJ2,MIN2,PR [--plot …] -o FILE
Draws the compound curve as Orvanta&apos;s plot window draws it and writes it to a
PNG, SVG or PDF file, with no screen.
</translation>
    </message>
    <message>
        <source>Filmati (dell&apos;ultimo grafico; --size vale 960x540 se non è dato):</source>
        <translation>Films (of the last plot; --size is 960x540 unless given):</translation>
    </message>
    <message>
        <source>Le opzioni diverse da --plot, --sample e --example si danno una volta sola.

Stato d&apos;uscita: 0 se l&apos;immagine è scritta; 1 se gli argomenti sono errati o il file di
grafici non si legge; 2 se un grafico è rifiutato (nessun file è scritto); 3 se un grafico
è fermato dal secondo controllo di campo, o uno del file di grafici è rifiutato (l&apos;immagine
è scritta con quanto tracciato); 4 se il file non si può scrivere o se la memoria non basta
per disegnare l&apos;immagine.
In una variazione i valori rifiutati sono saltati ed elencati, e lo stato è 3; se nessun
valore si può disegnare, 2.
</source>
        <translation>The options other than --plot, --sample and --example are given once only.

Exit status: 0 if the picture is written; 1 if the arguments are wrong or the file of
plots cannot be read; 2 if a plot is refused (no file is written); 3 if a plot is
stopped by the second range check, or one of the file of plots is refused (the
picture is written with what was plotted); 4 if the file cannot be written or the
memory does not suffice to draw the picture.
In a sweep the refused values are skipped and listed, and the status is 3; if no
value can be drawn, 2.
</translation>
    </message>
    <message>
        <source>un grafico: i semiassi maggiore e minore della prima
ellisse e della seconda, e il periodo; numeri con il punto come
separatore decimale, anche con l&apos;esponente E (3.844E6). Si può
ripetere: i grafici si sovrappongono in ordine, nei colori che
darebbero i successivi «CONTINUA»: rosso chiaro, magenta chiaro,
giallo, bianco, poi di nuovo rosso chiaro</source>
        <translation>one plot: the major and minor semi-axes of the first
ellipse and of the second, and the period; numbers with a point
as the decimal separator, an exponent E allowed too (3.844E6).
May be repeated: the plots overlay in order, in the colours that
successive &quot;CONTINUE&quot;s would give: light red, light magenta,
yellow, white, then light red again</translation>
    </message>
    <message>
        <source>un grafico con i dati di esempio Terra–Luna</source>
        <translation>one plot with the Earth–Moon sample data</translation>
    </message>
    <message>
        <source>un grafico di un esempio (--list-examples li elenca)</source>
        <translation>one plot of an example (--list-examples lists them)</translation>
    </message>
    <message>
        <source>invece dell&apos;immagine, la direzione di P vista da O lungo l&apos;ultimo
grafico, in un file .csv (α, λ ed elongazione, in gradi, una riga
per punto della curva); i moti retrogradi, i punti stazionari e il
periodo sinodico sullo standard output</source>
        <translation>instead of the picture, the direction of P seen from O along the last
plot, into a .csv file (α, λ and elongation, in degrees, a row a
point of the curve); the retrograde motions, the stationary points
and the synodic period on standard output</translation>
    </message>
    <message>
        <source>i giri del primo angolo che coprono i grafici di --plot, --sample
ed --example, da %1 a %2 (1; per un esempio, i suoi)</source>
        <translation>the turns of the first angle that the plots of --plot, --sample
and --example cover, %1 to %2 (1; for an example, its own)</translation>
    </message>
    <message>
        <source>elenca gli esempi ed esce</source>
        <translation>list the examples and exit</translation>
    </message>
    <message>
        <source>un file di grafici di Orvanta, disegnati per primi, ciascuno nel
suo colore, con il fattore d&apos;aspetto di --incr</source>
        <translation>an Orvanta file of plots, drawn first, each in its own
colour, with the aspect factor of --incr</translation>
    </message>
    <message>
        <source>l&apos;immagine in pixel logici, da 1 a %1 per lato (1920x1080)</source>
        <translation>the picture in logical pixels, 1 to %1 a side (1920x1080)</translation>
    </message>
    <message>
        <source>il fattore d&apos;aspetto, un numero maggiore di 0 (altezza /
larghezza; senza, quello dell&apos;immagine: i cerchi restano tondi)</source>
        <translation>the aspect factor, a number greater than 0 (height / width;
without it, the picture&apos;s: circles stay round)</translation>
    </message>
    <message>
        <source>pixel del PNG per pixel logico: 1, 2 o 4 (1)</source>
        <translation>PNG pixels per logical pixel: 1, 2 or 4 (1)</translation>
    </message>
    <message>
        <source>la vista per proiettore: i grafici su fondo nero, gli assi e la
prima ellisse in grigio chiaro</source>
        <translation>the projector view: the plots on black, the axes and the
first ellipse in light grey</translation>
    </message>
    <message>
        <source>lo spessore di punti e linee in pixel logici: 1, 2 o 3 (1)</source>
        <translation>the width of dots and lines in logical pixels: 1, 2 or 3 (1)</translation>
    </message>
    <message>
        <source>il file da scrivere: .png, .svg o .pdf; «-» scrive un PNG sullo
standard output; una FIFO o un dispositivo (/dev/stdout) si
scrivono così come sono, in PNG se il nome non ha estensione;
un file in sola lettura non si sostituisce. Per un filmato:
.gif, .webp, .mp4 (H.264) o .webm (VP9), oppure fotogrammi PNG
numerati (fotogramma-%04d.png)</source>
        <translation>the file to write: .png, .svg or .pdf; &quot;-&quot; writes a PNG to
standard output; a FIFO or a device (/dev/stdout) is written
into as it is, as PNG when the name has no extension; a
read-only file is not replaced. For a film: .gif, .webp,
.mp4 (H.264) or .webm (VP9), or numbered PNG frames
(frame-%04d.png)</translation>
    </message>
    <message>
        <source>il moto composto come nella finestra dell&apos;animazione: da α = 0
alla fine del grafico, poi l&apos;ultimo fotogramma per 2 secondi</source>
        <translation>the compound motion as in the animation window: from α = 0
to the end of the plot, then the last frame for 2 seconds</translation>
    </message>
    <message>
        <source>il grafico mentre uno dei cinque numeri va da A a B, estremi
compresi: NOME è MAG1, MIN1, MAG2, MIN2 o PR; tutti i fotogrammi
nella scala del grafico del valore più grande</source>
        <translation>the plot while one of the five numbers runs from A to B, both
included: NAME is MAJ1, MIN1, MAJ2, MIN2 or PR; every frame at
the scale of the largest value&apos;s plot</translation>
    </message>
    <message>
        <source>i fotogrammi di --sweep, da %1 a %2 (%3)</source>
        <translation>the frames of --sweep, %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>fotogrammi al secondo, da %1 a %2 (%3)</source>
        <translation>frames a second, %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>gradi del primo angolo α al secondo, da %1 a %2 (%3)</source>
        <translation>degrees of the first angle α a second, %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>quante volte si ripete un GIF o un WebP; 0 all&apos;infinito (0)</source>
        <translation>how many times a GIF or WebP plays; 0 for ever (0)</translation>
    </message>
    <message>
        <source>mostra questo aiuto ed esce</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>mostra la versione ed esce</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>MAG1,MIN1,MAG2,MIN2,PR</source>
        <translation>MAJ1,MIN1,MAJ2,MIN2,PR</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>GRAFICI.orvanta</source>
        <translation>PLOTS.orvanta</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>NOME=A:B</source>
        <translation>NAME=A:B</translation>
    </message>
</context>
<context>
    <name>RenderRun</name>
    <message>
        <source>orvanta-render: grafico %1: %2
</source>
        <translation>orvanta-render: plot %1: %2
</translation>
    </message>
    <message>
        <source>orvanta-render: nessun file scritto
</source>
        <translation>orvanta-render: no file written
</translation>
    </message>
    <message>
        <source>orvanta-render: impossibile scrivere sullo standard output: %1
</source>
        <translation>orvanta-render: cannot write to standard output: %1
</translation>
    </message>
    <message>
        <source>sullo standard output</source>
        <translation>to standard output</translation>
    </message>
    <message>
        <source>in «%1»</source>
        <translation>to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>orvanta-render: l&apos;immagine è scritta %1 con la curva fin dove è stata tracciata
</source>
        <translation>orvanta-render: the picture is written %1 with the curve as far as it was plotted
</translation>
    </message>
    <message>
        <source>orvanta-render: fotogramma %1 di %2</source>
        <translation>orvanta-render: frame %1 of %2</translation>
    </message>
    <message>
        <source>orvanta-render: i caratteri del moto non si possono disegnare senza un&apos;applicazione grafica
</source>
        <translation>orvanta-render: the motion&apos;s letters cannot be drawn without a graphical application
</translation>
    </message>
    <message>
        <source>orvanta-render: nessun valore si può disegnare: nessun file scritto
</source>
        <translation>orvanta-render: no value can be drawn: no file written
</translation>
    </message>
    <message>
        <source>orvanta-render: valori fermati dal secondo controllo di campo: %1
</source>
        <translation>orvanta-render: values stopped by the second range check: %1
</translation>
    </message>
    <message>
        <source>%1; nessun file scritto</source>
        <translation>%1; no file written</translation>
    </message>
    <message>
        <source>orvanta-render: 1 fotogramma rifiutato, del valore %1: %2
</source>
        <translation>orvanta-render: 1 frame refused, of the value %1: %2
</translation>
    </message>
    <message>
        <source>orvanta-render: %1 fotogrammi rifiutati, tutti del valore %2: %3
</source>
        <translation>orvanta-render: %1 frames refused, all of the value %2: %3
</translation>
    </message>
    <message>
        <source>orvanta-render: %1 fotogrammi rifiutati, dei valori da %2 a %3: %4
</source>
        <translation>orvanta-render: %1 frames refused, of the values from %2 to %3: %4
</translation>
    </message>
</context>
<context>
    <name>SaveFormats</name>
    <message>
        <source>Immagine PNG a 1× (*.png)</source>
        <translation>PNG image at 1× (*.png)</translation>
    </message>
    <message>
        <source>Immagine PNG a 2× (*.png)</source>
        <translation>PNG image at 2× (*.png)</translation>
    </message>
    <message>
        <source>Immagine PNG a 4× (*.png)</source>
        <translation>PNG image at 4× (*.png)</translation>
    </message>
    <message>
        <source>Disegno vettoriale SVG (*.svg)</source>
        <translation>SVG vector drawing (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>orvanta: le impostazioni in «%1» non si leggono e non si scrivono: non è un file
</source>
        <translation>orvanta: the settings in “%1” are neither read nor written: it is not a file
</translation>
    </message>
</context>
<context>
    <name>SightPicture</name>
    <message>
        <source>%1 g</source>
        <translation>%1 d</translation>
    </message>
</context>
<context>
    <name>SightSummary</name>
    <message>
        <source>%1° (giorno %2)</source>
        <translation>%1° (day %2)</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 giorni</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>Moto retrogrado da α = %1 (λ = %2°) ad α = %3 (λ = %4°): dura %5, λ torna indietro di %6°</source>
        <translation>Retrograde motion from α = %1 (λ = %2°) to α = %3 (λ = %4°): it lasts %5, λ goes back %6°</translation>
    </message>
    <message>
        <source>Punto stazionario ad α = %1, λ = %2°</source>
        <translation>Stationary point at α = %1, λ = %2°</translation>
    </message>
    <message>
        <source>Elongazione massima ad α = %1: %2°</source>
        <translation>Greatest elongation at α = %1: %2°</translation>
    </message>
</context>
<context>
    <name>SightWindow</name>
    <message>
        <source>Orvanta - vista da O</source>
        <translation>Orvanta - view from O</translation>
    </message>
    <message>
        <source>Direzione di P vista da O</source>
        <translation>Direction of P seen from O</translation>
    </message>
    <message>
        <source>Salva i dati…</source>
        <translation>Save the data…</translation>
    </message>
    <message>
        <source>Salva i dati</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <source>Dati CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
</context>
<context>
    <name>SynodicPeriod</name>
    <message>
        <source>%1 giri, %2 giorni</source>
        <translation>%1 turns, %2 days</translation>
    </message>
    <message>
        <source>%1 giri</source>
        <translation>%1 turns</translation>
    </message>
    <message>
        <source>Periodo sinodico: %1</source>
        <translation>Synodic period: %1</translation>
    </message>
    <message>
        <source>; misurato tra i moti retrogradi: %1</source>
        <translation>; measured between the retrograde motions: %1</translation>
    </message>
</context>
<context>
    <name>VectorFile</name>
    <message>
        <source>impossibile caricare la libreria dei file vettoriali: %1</source>
        <translation>cannot load the library of vector files: %1</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>FFmpeg non ha il codificatore %1</source>
        <translation>FFmpeg has no encoder %1</translation>
    </message>
    <message>
        <source>%1 non prende fotogrammi di %2 pixel: è troppo largo</source>
        <translation>%1 does not take frames of %2 pixels: it is too wide</translation>
    </message>
    <message>
        <source>%1 non prende fotogrammi di %2 pixel: a una larghezza di %3 l&apos;altezza più grande che prende è %4</source>
        <translation>%1 does not take frames of %2 pixels: at a width of %3 the largest height it takes is %4</translation>
    </message>
    <message>
        <source>il codificatore %1 non si avvia: probabilmente la memoria non basta</source>
        <translation>the %1 encoder does not start: most likely there is not enough memory</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Vista per proiettore</source>
        <translation>Projector view</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Line width</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel</source>
        <translation>
            <numerusform>%n pixel wide</numerusform>
            <numerusform>%n pixels wide</numerusform>
        </translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Didascalia dei grafici</source>
        <translation>Caption of the plots</translation>
    </message>
</context>
<context>
    <name>WebpEncoder</name>
    <message>
        <source>libwebp non è della versione attesa</source>
        <translation>libwebp is not of the expected version</translation>
    </message>
    <message>
        <source>WebP non prende fotogrammi di %1 × %2 pixel: al più %3 pixel per lato</source>
        <translation>WebP does not take frames of %1 × %2 pixels: at most %3 pixels a side</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>orvanta: serve una sessione grafica, e nessuno schermo è raggiungibile; per le immagini della curva senza schermo c&apos;è orvanta-render
</source>
        <translation>orvanta: it needs a graphical session, and no screen can be reached; for pictures of the curve without a screen there is orvanta-render
</translation>
    </message>
    <message>
        <source>orvanta: la piattaforma grafica «%1» non si avvia; per le immagini della curva senza schermo c&apos;è orvanta-render
</source>
        <translation>orvanta: the graphics platform “%1” does not start; for pictures of the curve without a screen there is orvanta-render
</translation>
    </message>
</context>
</TS>
