<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="IDS_PLOTMODULE_MISSING">
        <source>The graph module could not be loaded.</source>
        <translation>Impossibile caricare il modulo grafico.</translation>
    </message>
    <message id="IDS_SPLIT">
        <source>Split</source>
        <translation>Intermedio</translation>
    </message>
    <message id="IDS_BUTTONTEXTON">
        <source>Button Text ON</source>
        <translation>Testo dei pulsanti ATTIVATO</translation>
    </message>
    <message id="IDS_BUTTONTEXTOFF">
        <source>Button Text OFF</source>
        <translation>Testo dei pulsanti DISATTIVATO</translation>
    </message>
    <message id="IDS_FORMULAERROR">
        <source>Error in formula.</source>
        <translation>Errore nella formula.</translation>
    </message>
    <message id="IDS_SETTINGSDAMAGED">
        <source>The settings file was damaged and has been kept as %1. Default settings are used.</source>
        <translation>Il file delle impostazioni era danneggiato ed è stato conservato come %1. Vengono usate le impostazioni predefinite.</translation>
    </message>
    <message id="IDS_CALC_CENTRELINEDEVIATION">
        <source>Calculating Centre Line Deviation</source>
        <translation>Calcolo della deviazione dalla linea centrale</translation>
    </message>
    <message id="IDS_LINES_LOADED">
        <source>Lines Loaded :</source>
        <translation>Righe caricate :</translation>
    </message>
    <message id="IDS_ABORT">
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message id="IDS_ABOUT">
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message id="IDS_ABOUT_CAPTION">
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message id="IDS_ABOUT_PROCESSOR">
        <source>Processor : %1</source>
        <translation>Processore : %1</translation>
    </message>
    <message id="IDS_ABOUT_CPUSPEED">
        <source>Processor Speed (Approx): %1</source>
        <translation>Velocità processore (circa): %1</translation>
    </message>
    <message id="IDS_ABOUT_EMAIL">
        <source>email : %1</source>
        <translation>e-mail : %1</translation>
    </message>
    <message id="IDS_ABOUT_WEBSITE">
        <source>website : %1</source>
        <translation>sito web : %1</translation>
    </message>
    <message id="IDS_ABOUT_CREDITS">
        <source>CREDITS</source>
        <translation>RICONOSCIMENTI</translation>
    </message>
    <message id="IDS_ABOUT_WRITTENBY">
        <source>Written by the Corvantis software team</source>
        <translation>Scritto dal team software di Corvantis</translation>
    </message>
    <message id="IDS_APPENDTOMAIN">
        <source>Append file to Main</source>
        <translation>Accoda file al principale</translation>
    </message>
    <message id="IDS_ARRANGEWINDOWS">
        <source>Arrange Windows</source>
        <translation>Disponi finestre</translation>
    </message>
    <message id="IDS_AUTOSAVE">
        <source>AutoSave</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message id="IDS_BETARELEASE">
        <source>BETA RELEASE</source>
        <translation>VERSIONE BETA</translation>
    </message>
    <message id="IDS_BINARYFILES">
        <source>Binary Files</source>
        <translation>File binari</translation>
    </message>
    <message id="IDS_BODYANGLECHANNELS">
        <source>Body Angle Channels</source>
        <translation>Canali angolo scocca</translation>
    </message>
    <message id="IDS_CANNOTOPENFILE">
        <source>The file could not be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message id="IDS_CANNOTOPENYET">
        <source>%1 cannot be opened: this part of the program is not available yet.</source>
        <translation>Impossibile aprire %1: questa parte del programma non è ancora disponibile.</translation>
    </message>
    <message id="IDS_CIRCUITFILES">
        <source>Circuit files</source>
        <translation>File circuito</translation>
    </message>
    <message id="IDS_CLEAR">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="IDS_COLDSTART">
        <source>ColdStart</source>
        <translation>Avvio a freddo</translation>
    </message>
    <message id="IDS_CONFIG">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_CORVANTISDATAFILES">
        <source>Corvantis Data Files</source>
        <translation>File dati Corvantis</translation>
    </message>
    <message id="IDS_CREATECHANNELS">
        <source>Create Channels</source>
        <translation>Crea canali</translation>
    </message>
    <message id="IDS_CURRENTFILE">
        <source>Current File:</source>
        <translation>File attuale:</translation>
    </message>
    <message id="IDS_DATAFILES">
        <source>Data Files</source>
        <translation>File dati</translation>
    </message>
    <message id="IDS_DEVIATIONSETUP">
        <source>Centre line deviation set-up</source>
        <translation>Impostazione deviazione dalla linea centrale</translation>
    </message>
    <message id="IDS_ENGLISH">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="IDS_EXPORT">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="IDS_FEET">
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message id="IDS_FILE">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="IDS_QT_FOLDER">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="IDS_QT_DRIVE">
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message id="IDS_QT_SHORTCUT">
        <source>Shortcut</source>
        <translation>Collegamento</translation>
    </message>
    <message id="IDS_QT_UNKNOWN">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="IDS_FILEREPAIR">
        <source>File Repair</source>
        <translation>Riparazione file</translation>
    </message>
    <message id="IDS_FRENCH">
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message id="IDS_GERMAN">
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message id="IDS_GRAPH">
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDS_HELP">
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message id="IDS_IMPORTDATA">
        <source>Import Data</source>
        <translation>Importa dati</translation>
    </message>
    <message id="IDS_INTERNETCONNECTION">
        <source>Internet Connection</source>
        <translation>Connessione Internet</translation>
    </message>
    <message id="IDS_ITALIAN">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="IDS_KALMANFILTER">
        <source>Kalman Filter</source>
        <translation>Filtro di Kalman</translation>
    </message>
    <message id="IDS_KMH">
        <source>Km/h</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_KNOTS">
        <source>knots</source>
        <translation>nodi</translation>
    </message>
    <message id="IDS_KSLOAD_HINT">
        <source>Load 'ksn' file into all modules</source>
        <translation>Carica il file 'ksn' in tutti i moduli</translation>
    </message>
    <message id="IDS_LANGUAGE">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="IDS_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Cronometraggio giri</translation>
    </message>
    <message id="IDS_LOAD">
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message id="IDS_LOADALL">
        <source>Load All</source>
        <translation>Carica tutto</translation>
    </message>
    <message id="IDS_LOADCIRCUITMAP">
        <source>Load Circuit Map</source>
        <translation>Carica mappa circuito</translation>
    </message>
    <message id="IDS_LOADCOMPARE1">
        <source>Load Compare File 1</source>
        <translation>Carica file di confronto 1</translation>
    </message>
    <message id="IDS_LOADCOMPARE2">
        <source>Load Compare File 2</source>
        <translation>Carica file di confronto 2</translation>
    </message>
    <message id="IDS_LOADCOMPARE3">
        <source>Load Compare File 3</source>
        <translation>Carica file di confronto 3</translation>
    </message>
    <message id="IDS_LOADINGGRAPHMODULE">
        <source>Loading graph module</source>
        <translation>Caricamento modulo grafico</translation>
    </message>
    <message id="IDS_LOADINGREPGEN">
        <source>Loading report generator</source>
        <translation>Caricamento generatore di report</translation>
    </message>
    <message id="IDS_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Memorie</translation>
    </message>
    <message id="IDS_METRES">
        <source>Metres</source>
        <translation>Metri</translation>
    </message>
    <message id="IDS_MPH">
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_NEWWINDOW">
        <source>New Window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message id="IDS_NOCOMMS">
        <source>No serial data</source>
        <translation>Nessun dato seriale</translation>
    </message>
    <message id="IDS_NOFILELOADED">
        <source>No file loaded</source>
        <translation>Nessun file caricato</translation>
    </message>
    <message id="IDS_NOTAVAILABLE">
        <source>not available</source>
        <translation>non disponibile</translation>
    </message>
    <message id="IDS_OPENINTEXTEDITOR">
        <source>Open In Text Editor</source>
        <translation>Apri nell'editor di testo</translation>
    </message>
    <message id="IDS_OPTIONS">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="IDS_PCFILEMANAGER">
        <source>PC File Manager</source>
        <translation>Gestione file PC</translation>
    </message>
    <message id="IDS_PDFFILES">
        <source>PDF Files</source>
        <translation>File PDF</translation>
    </message>
    <message id="IDS_PELLARMONTMANUAL">
        <source>Pellarmont Manual</source>
        <translation>Manuale Pellarmont</translation>
    </message>
    <message id="IDS_PLEASEWAIT">
        <source>Please wait...</source>
        <translation>Attendere prego...</translation>
    </message>
    <message id="IDS_RADIUSOFTURN">
        <source>Radius of Turn set-up</source>
        <translation>Impostazione raggio di curva</translation>
    </message>
    <message id="IDS_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Grafico in tempo reale</translation>
    </message>
    <message id="IDS_RELOAD_FILE">
        <source>Please reload file in order for changes to take effect</source>
        <translation>Ricaricare il file per rendere effettive le modifiche</translation>
    </message>
    <message id="IDS_REPORTGENERATOR">
        <source>Report Generator</source>
        <translation>Generatore di report</translation>
    </message>
    <message id="IDS_RESTART">
        <source>You must now restart for your changes to take effect</source>
        <translation>È necessario riavviare il programma per rendere effettive le modifiche</translation>
    </message>
    <message id="IDS_RUNONFILELOAD">
        <source>Run on file load</source>
        <translation>Esegui al caricamento del file</translation>
    </message>
    <message id="IDS_RUNTIME">
        <source>Run Time (secs):</source>
        <translation>Durata (s):</translation>
    </message>
    <message id="IDS_SAVE">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="IDS_SAVECOMPARE1">
        <source>Save Compare Run 1</source>
        <translation>Salva giro di confronto 1</translation>
    </message>
    <message id="IDS_SAVECOMPARE2">
        <source>Save Compare Run 2</source>
        <translation>Salva giro di confronto 2</translation>
    </message>
    <message id="IDS_SAVECOMPARE3">
        <source>Save Compare Run 3</source>
        <translation>Salva giro di confronto 3</translation>
    </message>
    <message id="IDS_SELECTCOMPORT">
        <source>Please select a COM Port</source>
        <translation>Selezionare una porta COM</translation>
    </message>
    <message id="IDS_SHOWBUTTONTEXT">
        <source>Show Button Text</source>
        <translation>Mostra testo dei pulsanti</translation>
    </message>
    <message id="IDS_SOFTWAREMANUAL">
        <source>Software Manual</source>
        <translation>Manuale del software</translation>
    </message>
    <message id="IDS_SOURCE">
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message id="IDS_SOURCECOLON">
        <source>Source :</source>
        <translation>Sorgente :</translation>
    </message>
    <message id="IDS_SOURCEDETAIL">
        <source>Source Detail</source>
        <translation>Dettagli sorgente</translation>
    </message>
    <message id="IDS_SOURCENOTSWITCHED">
        <source>%1 was not opened because the live source could not be switched to file.</source>
        <translation>%1 non è stato aperto perché non è stato possibile passare dalla sorgente in tempo reale al file.</translation>
    </message>
    <message id="IDS_STARTFINISHSPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Partenza / Arrivo &amp;&amp; Intermedi</translation>
    </message>
    <message id="IDS_SUMMARY">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="IDS_TELEMETRYMODE">
        <source>Telemetry Mode</source>
        <translation>Modalità telemetria</translation>
    </message>
    <message id="IDS_TERMINAL">
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message id="IDS_TOGOOGLEEARTH">
        <source>To Google Earth</source>
        <translation>Verso Google Earth</translation>
    </message>
    <message id="IDS_TOMAPPINGSOFTWARE">
        <source>To Mapping Software</source>
        <translation>Verso software di cartografia</translation>
    </message>
    <message id="IDS_TOOLS">
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message id="IDS_TOTRACKVISION">
        <source>To TrackVision</source>
        <translation>Verso TrackVision</translation>
    </message>
    <message id="IDS_UNDQSETUP">
        <source>Tindrel Set-up</source>
        <translation>Configurazione Tindrel</translation>
    </message>
    <message id="IDS_UNITS">
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message id="IDS_UNKNOWNFILEKIND">
        <source>%1 cannot be opened: the program does not know files of this kind.</source>
        <translation>Impossibile aprire %1: il programma non conosce questo tipo di file.</translation>
    </message>
    <message id="IDS_WIDESCREEN">
        <source>WideScreen</source>
        <translation>Schermo panoramico</translation>
    </message>
    <message id="IDS_ZAVOBINARYFILES">
        <source>ZAVO Teko Binary Files</source>
        <translation>File binari ZAVO Teko</translation>
    </message>
    <message id="IDS_ZAVODATAFILES">
        <source>ZAVO Data Files</source>
        <translation>File dati ZAVO</translation>
    </message>
    <message id="IDS_ZAVOSETUP">
        <source>ZAVO Set-up</source>
        <translation>Configurazione ZAVO</translation>
    </message>
    <message id="IDS_CANT_OPEN">
        <source>Can't open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message id="IDS_INVALID_FILE">
        <source>Invalid file type</source>
        <translation>Tipo di file non valido</translation>
    </message>
    <message id="IDS_NODATAINFILE">
        <source>File contains no data</source>
        <translation>Il file non contiene dati</translation>
    </message>
    <message id="IDS_FILELOADABORT">
        <source>File load aborted</source>
        <translation>Caricamento del file interrotto</translation>
    </message>
    <message id="IDS_APPENDLOGRATEERROR">
        <source>Log Rate differs to loaded file, Do you wish to continue?</source>
        <translation>La frequenza di registrazione è diversa da quella del file caricato. Continuare?</translation>
    </message>
    <message id="IDS_LINE_ERROR">
        <source>Error in File Data Line</source>
        <translation>Errore nella riga di dati del file</translation>
    </message>
    <message id="IDS_SATSDROPOUTWARNING">
        <source>This file contains dropouts</source>
        <translation>Questo file contiene perdite di segnale</translation>
    </message>
    <message id="IDS_REPAIRWITHKALMAN">
        <source>Please use Kalman Filter to repair</source>
        <translation>Usare il filtro di Kalman per ripararlo</translation>
    </message>
    <message id="IDS_USEFILEREPAIR">
        <source>Please use File Repair in the Tools menu</source>
        <translation>Usare Riparazione file nel menu Strumenti</translation>
    </message>
    <message id="IDS_BUFFEROVERFLOW">
        <source>ZAVO Buffer Overflow - Data is not complete and may contain gaps</source>
        <translation>Overflow del buffer ZAVO - I dati non sono completi e possono contenere lacune</translation>
    </message>
    <message id="IDS_LOGRATE_ERROR2">
        <source>Lograte Error</source>
        <translation>Errore di frequenza di registrazione</translation>
    </message>
    <message id="IDS_ENTER_LOGRATE">
        <source>Please enter lograte (Hz) for file</source>
        <translation>Inserire la frequenza di registrazione (Hz) del file</translation>
    </message>
    <message id="IDS_LOADING_INTO_MEMORY">
        <source>Loading file into memory</source>
        <translation>Caricamento del file in memoria</translation>
    </message>
    <message id="IDS_PREPARING">
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message id="IDS_LOADING">
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message id="IDS_TIMELEFT">
        <source>Time Remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message id="IDS_SECONDS">
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message id="IDS_CALC_TURNRADIUS">
        <source>Calculating Radius of Turn</source>
        <translation>Calcolo del raggio di curvatura</translation>
    </message>
    <message id="IDS_CALC_RELHEIGHT">
        <source>Calculating Relative Height</source>
        <translation>Calcolo dell'altezza relativa</translation>
    </message>
    <message id="IDS_FILEINFO">
        <source>File Information</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message id="IDS_FILENAME">
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message id="IDS_FILEDIRECTORY">
        <source>File directory</source>
        <translation>Cartella del file</translation>
    </message>
    <message id="IDS_FILESIZE">
        <source>File size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message id="IDS_KB">
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message id="IDS_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message id="IDS_REPORTRUNTIME">
        <source>Run Time</source>
        <translation>Durata della corsa</translation>
    </message>
    <message id="IDS_TOTALCHANNELSLOADED">
        <source>Total number of channels loaded</source>
        <translation>Numero totale di canali caricati</translation>
    </message>
    <message id="IDS_CANCHANNELSLOADED">
        <source>Number of CAN Channels loaded</source>
        <translation>Numero di canali CAN caricati</translation>
    </message>
    <message id="IDS_LINESLOADED">
        <source>Number of data lines loaded</source>
        <translation>Numero di righe di dati caricate</translation>
    </message>
    <message id="IDS_DROPOUT">
        <source>Number of dropouts</source>
        <translation>Numero di perdite di segnale</translation>
    </message>
    <message id="IDS_TIMEERROR">
        <source>Number of lines not logged at sample rate</source>
        <translation>Numero di righe non registrate alla frequenza di campionamento</translation>
    </message>
    <message id="IDS_TIMEGAPS">
        <source>Gaps in time</source>
        <translation>Interruzioni nel tempo</translation>
    </message>
    <message id="IDS_CLOCKRESTARTS">
        <source>Times the clock was set back</source>
        <translation>Numero di volte in cui l&apos;orologio è stato riportato indietro</translation>
    </message>
    <message id="IDS_BADLINES">
        <source>Number of lines not loaded due to errors</source>
        <translation>Numero di righe non caricate a causa di errori</translation>
    </message>
    <message id="IDS_BUFFER_OVERFLOW">
        <source>Number of buffer overflow occurrences</source>
        <translation>Numero di overflow del buffer</translation>
    </message>
    <message id="IDS_RUNCOUNT">
        <source>Number of separate runs</source>
        <translation>Numero di corse separate</translation>
    </message>
    <message id="IDS_FILEERROR">
        <source>File Errors</source>
        <translation>Errori del file</translation>
    </message>
    <message id="IDS_TOOMANYERRORS">
        <source>There are over 100 errors in this file - only listing first 100</source>
        <translation>Questo file contiene oltre 100 errori - sono elencati solo i primi 100</translation>
    </message>
    <message id="IDS_INFORMATION">
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message id="IDS_FILESUMMARY">
        <source>File Summary</source>
        <translation>Riepilogo del file</translation>
    </message>
    <message id="IDS_PRINTREPORT">
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message id="IDS_CLOSEREPORT">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="IDS_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>Nessuna risposta dallo ZAVO</translation>
    </message>
    <message id="IDS_TDLNORESPONSE">
        <source>No response from Tindrel</source>
        <translation>Nessuna risposta dal Tindrel</translation>
    </message>
    <message id="IDS_CHECKSUM_ERROR">
        <source>Checksum Error</source>
        <translation>Errore di checksum</translation>
    </message>
    <message id="IDS_ERROR">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="IDS_RESPONSE_LENGTH_ERR">
        <source>Error - Incorrect response length</source>
        <translation>Errore - lunghezza della risposta errata</translation>
    </message>
    <message id="IDS_INCORRECT_RESPONSE">
        <source>Incorrect response from ZAVO</source>
        <translation>Risposta errata dallo ZAVO</translation>
    </message>
    <message id="IDS_TDLINCORRECT_RESPONSE">
        <source>Incorrect response from Tindrel</source>
        <translation>Risposta errata dal Tindrel</translation>
    </message>
    <message id="IDS_LOCKED">
        <source>Error - Unit Locked!</source>
        <translation>Errore - unità bloccata!</translation>
    </message>
    <message id="IDS_UNLOCKFAIL">
        <source>Unlock failure</source>
        <translation>Sblocco non riuscito</translation>
    </message>
    <message id="IDS_QUIET_FAIL">
        <source>Quiet command failed</source>
        <translation>Comando di arresto dati non riuscito</translation>
    </message>
    <message id="IDS_REMOVE_CF">
        <source>If using Compact Flash please remove and try again</source>
        <translation>Se si usa una Compact Flash, rimuoverla e riprovare</translation>
    </message>
    <message id="IDS_NOISE_FAIL">
        <source>Noise command failed</source>
        <translation>Comando di ripresa dati non riuscito</translation>
    </message>
    <message id="IDS_POWERCYCLE">
        <source>Please power cycle unit after leaving set-up</source>
        <translation>Spegnere e riaccendere l'unità dopo la configurazione</translation>
    </message>
    <message id="IDS_NOSERIAL">
        <source>Unable to read serial number</source>
        <translation>Impossibile leggere il numero di serie</translation>
    </message>
    <message id="IDS_RAMTEST">
        <source>Performing RAM Test</source>
        <translation>Test della RAM in corso</translation>
    </message>
    <message id="IDS_REMOVECF">
        <source>Please remove compact flash card</source>
        <translation>Rimuovere la scheda Compact Flash</translation>
    </message>
    <message id="IDS_INSERTCF">
        <source>Please insert compact flash card</source>
        <translation>Inserire la scheda Compact Flash</translation>
    </message>
    <message id="IDS_RTCSET">
        <source>ZAVO time and date set</source>
        <translation>Data e ora dello ZAVO impostate</translation>
    </message>
    <message id="IDS_TDLBOX_RTCSET">
        <source>Tindrel time and date set</source>
        <translation>Data e ora del Tindrel impostate</translation>
    </message>
    <message id="IDS_SCANCAN_FAIL">
        <source>An error occurred whilst scanning for Corvantis modules</source>
        <translation>Si è verificato un errore durante la ricerca dei moduli Corvantis</translation>
    </message>
    <message id="IDS_REINITCAN_ERR">
        <source>An error occurred whilst reinitialising CAN</source>
        <translation>Si è verificato un errore durante la reinizializzazione del CAN</translation>
    </message>
    <message id="IDS_SPEEDSENSOR">
        <source>Speed Sensor detected</source>
        <translation>Sensore di velocità rilevato</translation>
    </message>
    <message id="IDS_COMMSOK">
        <source>Serial data OK</source>
        <translation>Dati seriali OK</translation>
    </message>
    <message id="IDS_COMBUFFULL">
        <source>COMM Buffer full</source>
        <translation>Buffer COM pieno</translation>
    </message>
    <message id="IDS_UNABLETOOPENCOMPORT">
        <source>Unable to open COM port</source>
        <translation>Impossibile aprire la porta COM</translation>
    </message>
    <message id="IDS_COMPORT">
        <source>COM Port</source>
        <translation>Porta COM</translation>
    </message>
    <message id="IDS_OTHERPORT">
        <source>Other port...</source>
        <translation>Altra porta...</translation>
    </message>
    <message id="IDS_DEVICEPATH">
        <source>Device path of the port:</source>
        <translation>Percorso del dispositivo della porta:</translation>
    </message>
    <message id="IDS_CONNECTED">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="IDS_NOTCONNECTED">
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message id="IDS_CLIENTERROR">
        <source>An error has occurred.  Ensure the ZAVO server software is running</source>
        <translation>Si è verificato un errore.  Verificare che il software server ZAVO sia in esecuzione</translation>
    </message>
    <message id="IDS_SERVERERROR">
        <source>An error has occurred.  Ensure the ZAVO client software is active</source>
        <translation>Si è verificato un errore.  Verificare che il software client ZAVO sia attivo</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TITLE">
        <source>Warning COM Buffer full</source>
        <translation>Attenzione: buffer COM pieno</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TEXT">
        <source>The COM port buffer is full.

To ensure no data is lost please close 
any live data windows and all other applications</source>
        <translation>Il buffer della porta COM è pieno.

Per non perdere dati chiudere 
le finestre dei dati in tempo reale e tutte le altre applicazioni</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_DONTSHOW">
        <source>Dont Show this warning again this session</source>
        <translation>Non mostrare più questo avviso in questa sessione</translation>
    </message>
    <message id="IDS_CANTCREATE">
        <source>Unable to create</source>
        <translation>Impossibile creare</translation>
    </message>
    <message id="IDS_DEGREES">
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message id="IDS_INVALIDFILE">
        <source>An error occurred whilst loading split information, the file is invalid</source>
        <translation>Errore durante il caricamento degli intermedi, il file non è valido</translation>
    </message>
    <message id="IDS_REPLACEQUERY">
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message id="IDS_SAVEFAILED">
        <source>The file could not be saved; the file already there is unchanged:</source>
        <translation>Impossibile salvare il file; il file esistente non è stato modificato:</translation>
    </message>
    <message id="IDS_UNKNOWNFILETYPE">
        <source>Unknown file type</source>
        <translation>Tipo di file sconosciuto</translation>
    </message>
    <message id="IDS_TRACKS">
        <source>Tracks</source>
        <translation>Tracciati</translation>
    </message>
    <message id="IDS_SPLITS">
        <source>Splits</source>
        <translation>Intermedi</translation>
    </message>
    <message id="IDS_START">
        <source>Start / Finish</source>
        <translation>Partenza / Arrivo</translation>
    </message>
    <message id="IDS_FINISH">
        <source>Finish</source>
        <translation>Arrivo</translation>
    </message>
    <message id="IDS_BRAKE">
        <source>Brake Trigger</source>
        <translation>Trigger freno</translation>
    </message>
    <message id="IDS_MAINRUNEXCEEDSKMLSIZE">
        <source>Main run file size exceeds maximum KML file size</source>
        <translation>La dimensione del file principale supera la dimensione massima di un file KML</translation>
    </message>
    <message id="IDS_AUTOSUBSAMPLE">
        <source>Automatically subsampling file</source>
        <translation>Sottocampionamento automatico del file</translation>
    </message>
    <message id="IDS_COMPARERUNEXCEEDSKMLSIZE">
        <source>Compare run</source>
        <translation>Giro di confronto</translation>
    </message>
    <message id="IDS_EXCEEDSKMLSIZE">
        <source>file size exceeds maximum KML file size</source>
        <translation>dimensione del file supera la dimensione massima di un file KML</translation>
    </message>
    <message id="IDS_INCORRECTFILEFORMAT">
        <source>Incorrect file format</source>
        <translation>Formato di file errato</translation>
    </message>
    <message id="IDS_XOFFSET">
        <source>Enter X (Latitude) offset</source>
        <translation>Inserire lo scostamento X (latitudine)</translation>
    </message>
    <message id="IDS_YOFFSET">
        <source>Enter Y (Longitude) offset</source>
        <translation>Inserire lo scostamento Y (longitudine)</translation>
    </message>
    <message id="IDS_OFFSET">
        <source>Enter offset in</source>
        <translation>Inserire lo scostamento in</translation>
    </message>
    <message id="IDS_EXPORTINGDATA">
        <source>Exporting Data</source>
        <translation>Esportazione dati</translation>
    </message>
    <message id="IDS_SELECTITEMSTOEXPORT">
        <source>Select items to export</source>
        <translation>Selezionare gli elementi da esportare</translation>
    </message>
    <message id="IDS_GOOGLEEARTHKML">
        <source>Google Earth KML</source>
        <translation>Google Earth KML</translation>
    </message>
    <message id="IDS_SELECTEXPORTRATE">
        <source>Select Export Rate</source>
        <translation>Selezionare la frequenza di esportazione</translation>
    </message>
    <message id="IDS_EVERYTRIGGER">
        <source>Every trigger event</source>
        <translation>Ogni evento di trigger</translation>
    </message>
    <message id="IDS_EVERY1MIN">
        <source>Every 1 minute</source>
        <translation>Ogni minuto</translation>
    </message>
    <message id="IDS_EVERY10SECS">
        <source>Every 10 seconds</source>
        <translation>Ogni 10 secondi</translation>
    </message>
    <message id="IDS_EVERY5SECS">
        <source>Every 5 seconds</source>
        <translation>Ogni 5 secondi</translation>
    </message>
    <message id="IDS_EVERY1SEC">
        <source>Every 1 second</source>
        <translation>Ogni secondo</translation>
    </message>
    <message id="IDS_EVERY5Hz">
        <source>Every 5 Hz</source>
        <translation>Ogni 5 Hz</translation>
    </message>
    <message id="IDS_EVERY20Hz">
        <source>Every 20 Hz</source>
        <translation>Ogni 20 Hz</translation>
    </message>
    <message id="IDS_EVERY100Hz">
        <source>Every 100 Hz</source>
        <translation>Ogni 100 Hz</translation>
    </message>
    <message id="IDS_TEXTDOCUMENT">
        <source>Text Document</source>
        <translation>Documento di testo</translation>
    </message>
    <message id="IDS_NORUNDATA">
        <source>Selected run contains no data - aborting file save</source>
        <translation>Il giro selezionato non contiene dati - salvataggio annullato</translation>
    </message>
    <message id="IDS_FILEEXISTS">
        <source>already exists</source>
        <translation>esiste già</translation>
    </message>
    <message id="IDS_QUITLOAD">
        <source>Cancel file save?</source>
        <translation>Annullare il salvataggio del file?</translation>
    </message>
    <message id="IDS_LINES_SAVED">
        <source>Lines Saved :</source>
        <translation>Righe salvate :</translation>
    </message>
    <message id="IDS_COMMADELIMITED">
        <source>Comma delimited</source>
        <translation>Delimitato da virgole</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="IDS_CANCEL">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="IDS_SAVING">
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message id="IDS_MEASURED">
        <source>Measured</source>
        <translation>Misurato</translation>
    </message>
    <message id="IDS_PREKALMAN">
        <source>Pre-Kalman Filter</source>
        <translation>Prima del filtro di Kalman</translation>
    </message>
    <message id="IDS_CALCULATED">
        <source>Calculated</source>
        <translation>Calcolato</translation>
    </message>
    <message id="IDS_CAN">
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message id="IDS_VIDEO">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="IDS_COMMENTS">
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message id="IDS_SAVE_SATS">
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message id="IDS_SAVE_TIME">
        <source>GPS UTC Time</source>
        <translation>Ora UTC GPS</translation>
    </message>
    <message id="IDS_SAVE_LAT">
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message id="IDS_SAVE_LONG">
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message id="IDS_SAVE_VEL">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_SAVE_HEAD">
        <source>Heading</source>
        <translation>Direzione</translation>
    </message>
    <message id="IDS_SAVE_HEIGHT">
        <source>Height</source>
        <translation>Altitudine</translation>
    </message>
    <message id="IDS_SAVE_ZVEL">
        <source>Vertical Velocity</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_SAVE_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Qualità della velocità</translation>
    </message>
    <message id="IDS_SAVE_EVENT1">
        <source>Trigger Event Time</source>
        <translation>Ora dell'evento di trigger</translation>
    </message>
    <message id="IDS_SAVE_GPSLONGACC">
        <source>GPS Longacc</source>
        <translation>Acc. long. GPS</translation>
    </message>
    <message id="IDS_SAVE_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>Acc. lat. GPS</translation>
    </message>
    <message id="IDS_SAVE_GLONASSSATS">
        <source>Glonass Sats</source>
        <translation>Satelliti Glonass</translation>
    </message>
    <message id="IDS_SAVE_GPSSATS">
        <source>GPS Sats</source>
        <translation>Satelliti GPS</translation>
    </message>
    <message id="IDS_SAVE_YAW">
        <source>Yaw Rate</source>
        <translation>Velocità di imbardata</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW">
        <source>Latacc From Yaw</source>
        <translation>Acc. lat. da imbardata</translation>
    </message>
    <message id="IDS_SAVE_YAW2">
        <source>Yaw Rate 2</source>
        <translation>Velocità di imbardata 2</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW2">
        <source>Latacc From Yaw 2</source>
        <translation>Acc. lat. da imbardata 2</translation>
    </message>
    <message id="IDS_SAVE_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_SAVE_PITCH">
        <source>Pitch</source>
        <translation>Beccheggio</translation>
    </message>
    <message id="IDS_SAVE_ROLL">
        <source>Roll</source>
        <translation>Rollio</translation>
    </message>
    <message id="IDS_SAVE_YAWANGLE">
        <source>Yaw</source>
        <translation>Imbardata</translation>
    </message>
    <message id="IDS_SAVE_DIST">
        <source>Distance Travelled</source>
        <translation>Distanza percorsa</translation>
    </message>
    <message id="IDS_SAVE_GPSDIST">
        <source>GPS Distance</source>
        <translation>Distanza GPS</translation>
    </message>
    <message id="IDS_SAVE_INCTIME">
        <source>Incremental Time</source>
        <translation>Tempo incrementale</translation>
    </message>
    <message id="IDS_SAVE_XY">
        <source>(x, y) in metres</source>
        <translation>(x, y) in metri</translation>
    </message>
    <message id="IDS_XYFEET">
        <source>(x, y) in feet</source>
        <translation>(x, y) in piedi</translation>
    </message>
    <message id="IDS_SAVE_LONGG">
        <source>Longitudinal g</source>
        <translation>g longitudinale</translation>
    </message>
    <message id="IDS_SAVE_LATG">
        <source>Lateral g</source>
        <translation>g laterale</translation>
    </message>
    <message id="IDS_SAVE_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Altezza relativa</translation>
    </message>
    <message id="IDS_SAVE_ABSHEAD">
        <source>Absolute Heading</source>
        <translation>Direzione assoluta</translation>
    </message>
    <message id="IDS_SAVE_SLIP">
        <source>Slip Angle</source>
        <translation>Angolo di deriva</translation>
    </message>
    <message id="IDS_SAVE_TURNRADIUS">
        <source>Radius Of Turn</source>
        <translation>Raggio di curvatura</translation>
    </message>
    <message id="IDS_SAVE_CLD">
        <source>Centre Line Deviation</source>
        <translation>Deviazione dalla linea centrale</translation>
    </message>
    <message id="IDS_SAVE_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Tipo di soluzione</translation>
    </message>
    <message id="IDS_SAVE_VIDEODATA">
        <source>Video Data</source>
        <translation>Dati video</translation>
    </message>
    <message id="IDS_SAVE_FILEINDEX">
        <source>File Index</source>
        <translation>Indice del file</translation>
    </message>
    <message id="IDS_SAVE_SYNCTIME">
        <source>Sync Time</source>
        <translation>Ora di sincronizzazione</translation>
    </message>
    <message id="IDS_MINUTE">
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message id="IDS_MINUTES">
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message id="IDS_CURSOR">
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message id="IDS_SPEED">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_DISTANCE">
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message id="IDS_TIME">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="IDS_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Accelerazione laterale</translation>
    </message>
    <message id="IDS_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Accelerazione longitudinale</translation>
    </message>
    <message id="IDS_HEADING">
        <source>Heading</source>
        <translation>Direzione</translation>
    </message>
    <message id="IDS_COMPASS_N">
        <source>N</source>
        <translation>N</translation>
    </message>
    <message id="IDS_COMPASS_NE">
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message id="IDS_COMPASS_E">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="IDS_COMPASS_SE">
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message id="IDS_COMPASS_S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="IDS_COMPASS_SW">
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message id="IDS_COMPASS_W">
        <source>W</source>
        <translation>O</translation>
    </message>
    <message id="IDS_COMPASS_NW">
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message id="IDS_HEIGHT">
        <source>Height</source>
        <translation>Altitudine</translation>
    </message>
    <message id="IDS_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Altitudine relativa</translation>
    </message>
    <message id="IDS_ZVEL">
        <source>Vertical Speed</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_SATS">
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message id="IDS_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Satelliti Glonass</translation>
    </message>
    <message id="IDS_GPSSATS">
        <source>GPS Satellites</source>
        <translation>Satelliti GPS</translation>
    </message>
    <message id="IDS_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Velocità di imbardata</translation>
    </message>
    <message id="IDS_YAWLATACC">
        <source>Lat Acc From Yaw Rate</source>
        <translation>Acc. lat. da imbardata</translation>
    </message>
    <message id="IDS_LATITUDE">
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message id="IDS_LONGITUDE">
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message id="IDS_BRAKETRIGGER">
        <source>Brake Trigger</source>
        <translation>Trigger freno</translation>
    </message>
    <message id="IDS_UTCTIME">
        <source>UTC Time</source>
        <translation>Ora UTC</translation>
    </message>
    <message id="IDS_TURNRADIUS">
        <source>Radius of Turn</source>
        <translation>Raggio di curvatura</translation>
    </message>
    <message id="IDS_DRIFTANGLE">
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message id="IDS_SLIPANGLE">
        <source>Slip Angle</source>
        <translation>Angolo di deriva</translation>
    </message>
    <message id="IDS_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Qualità della velocità</translation>
    </message>
    <message id="IDS_CENTRELINEDEVIATION">
        <source>Centre line deviation</source>
        <translation>Deviazione dalla linea centrale</translation>
    </message>
    <message id="IDS_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Tipo di soluzione</translation>
    </message>
    <message id="IDS_NUMBEROF">
        <source>Number of</source>
        <translation>Numero di</translation>
    </message>
    <message id="IDS_DEGPERSEC">
        <source>Degrees per Second</source>
        <translation>Gradi al secondo</translation>
    </message>
    <message id="IDS_ONOFF">
        <source>ON/OFF</source>
        <translation>ON/OFF</translation>
    </message>
    <message id="IDS_GRAPHCHARTCAPTION">
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDS_GRAPHGRIDCAPTION">
        <source>Graph : Data</source>
        <translation>Grafico : Dati</translation>
    </message>
    <message id="IDS_CIRCUITCAPTION">
        <source>Graph : Map</source>
        <translation>Grafico : Mappa</translation>
    </message>
    <message id="IDS_RUN">
        <source>Run</source>
        <translation>Prova</translation>
    </message>
    <message id="IDS_SPEEDVTIME">
        <source>Speed Against Time</source>
        <translation>Velocità rispetto al tempo</translation>
    </message>
    <message id="IDS_SPEEDVDIST">
        <source>Speed Against Distance</source>
        <translation>Velocità rispetto alla distanza</translation>
    </message>
    <message id="IDS_DISTVTIME">
        <source>Distance Against Time</source>
        <translation>Distanza rispetto al tempo</translation>
    </message>
    <message id="IDS_CLOSEGRAPH">
        <source>Close Graph</source>
        <translation>Chiudi grafico</translation>
    </message>
    <message id="IDS_SHOWSELECTED">
        <source>Show Selected Channels Only</source>
        <translation>Mostra solo i canali selezionati</translation>
    </message>
    <message id="IDS_REMOVECOMP1">
        <source>Remove Compare Run 1</source>
        <translation>Rimuovi prova di confronto 1</translation>
    </message>
    <message id="IDS_REMOVECOMP2">
        <source>Remove Compare Run 2</source>
        <translation>Rimuovi prova di confronto 2</translation>
    </message>
    <message id="IDS_REMOVECOMP3">
        <source>Remove Compare Run 3</source>
        <translation>Rimuovi prova di confronto 3</translation>
    </message>
    <message id="IDS_REMOVECIRCUIT">
        <source>Remove Circuit Map</source>
        <translation>Rimuovi mappa del circuito</translation>
    </message>
    <message id="IDS_CHARTWINDOW">
        <source>Chart Window</source>
        <translation>Finestra del grafico</translation>
    </message>
    <message id="IDS_GRIDWINDOW">
        <source>Data Window</source>
        <translation>Finestra dei dati</translation>
    </message>
    <message id="IDS_CIRCUITWINDOW">
        <source>Map Window</source>
        <translation>Finestra della mappa</translation>
    </message>
    <message id="IDS_INDEX">
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message id="IDS_ZAVOSPLITFILES">
        <source>ZAVO Split Files</source>
        <translation>File intermedi ZAVO</translation>
    </message>
    <message id="IDS_SPLITFILES">
        <source>Split Files</source>
        <translation>File intermedi</translation>
    </message>
    <message id="IDS_KESTRANESPLITFILES">
        <source>Kestrane Split Files</source>
        <translation>File intermedi Kestrane</translation>
    </message>
    <message id="IDS_CORVANTISSPLITFILES">
        <source>Corvantis Split Files</source>
        <translation>File intermedi Corvantis</translation>
    </message>
    <message id="IDS_STARTFINISHFILES">
        <source>Start/finish and splits files</source>
        <translation>File di partenza/arrivo e intermedi</translation>
    </message>
    <message id="IDS_GATEWIDTH">
        <source>Gate Width</source>
        <translation>Larghezza del varco</translation>
    </message>
    <message id="IDS_SETMAXSPLITS">
        <source>Set maximum number of splits</source>
        <translation>Impostare il numero massimo di intermedi</translation>
    </message>
    <message id="IDS_DGPSDISABLEOK">
        <source>DGPS disabled sucessfully</source>
        <translation>DGPS disattivato con successo</translation>
    </message>
    <message id="IDS_DGPSDISABLEERR">
        <source>Error disabling DGPS</source>
        <translation>Errore durante la disattivazione del DGPS</translation>
    </message>
    <message id="IDS_DGPSENABLEOK">
        <source>DGPS enabled sucessfully</source>
        <translation>DGPS attivato con successo</translation>
    </message>
    <message id="IDS_DGPSENABLEERR">
        <source>Error enabling DGPS</source>
        <translation>Errore durante l'attivazione del DGPS</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEOK">
        <source>Basestation corrections enabled correctly</source>
        <translation>Correzioni della stazione base attivate correttamente</translation>
    </message>
    <message id="IDS_BASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this ZAVO</source>
        <translation>DGPS RTK (20 cm) non disponibile su questo ZAVO</translation>
    </message>
    <message id="IDS_TDLBASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this Tindrel</source>
        <translation>DGPS RTK (20 cm) non disponibile su questo Tindrel</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEERR">
        <source>An error occurred whilst trying to enable Basestation corrections</source>
        <translation>Si è verificato un errore durante l'attivazione delle correzioni della stazione base</translation>
    </message>
    <message id="IDS_DISABLEKALMANOK">
        <source>Kalman filter turned OFF sucessfully</source>
        <translation>Filtro di Kalman disattivato con successo</translation>
    </message>
    <message id="IDS_DISABLEKALMANERR">
        <source>Error turning Kalman filter OFF</source>
        <translation>Errore durante la disattivazione del filtro di Kalman</translation>
    </message>
    <message id="IDS_ENABLEKALMANOK">
        <source>Kalman filter turned ON sucessfully</source>
        <translation>Filtro di Kalman attivato con successo</translation>
    </message>
    <message id="IDS_ENABLEKALMANERR">
        <source>Error turning Kalman filter ON</source>
        <translation>Errore durante l'attivazione del filtro di Kalman</translation>
    </message>
    <message id="IDS_SMIWRITEERR">
        <source>An error occurred whilst writing the GPS Optimisation value</source>
        <translation>Si è verificato un errore durante la scrittura del valore di ottimizzazione GPS</translation>
    </message>
    <message id="IDS_SMIREADERR">
        <source>An error occurred whilst reading the GPS Optimisation value</source>
        <translation>Si è verificato un errore durante la lettura del valore di ottimizzazione GPS</translation>
    </message>
    <message id="IDS_GPSTEXTTOOLONG">
        <source>The text for the GPS receiver is longer than 255 characters</source>
        <translation>Il testo per il ricevitore GPS supera i 255 caratteri</translation>
    </message>
    <message id="IDS_LOGRATEERROR">
        <source>File does not contain a valid sample rate, please reload file</source>
        <translation>Il file non contiene una frequenza di campionamento valida, ricaricare il file</translation>
    </message>
    <message id="IDS_STANDARD_CHANNEL_MISSING">
        <source>The following required channels are missing from this file</source>
        <translation>In questo file mancano i seguenti canali richiesti</translation>
    </message>
    <message id="IDS_OUTOFMEMORY">
        <source>Not enough memory for this operation. The run has not been changed.</source>
        <translation>Memoria insufficiente per questa operazione. La corsa non è stata modificata.</translation>
    </message>
    <message id="IDS_KALMAN_NODIRECTION">
        <source>Tick Forwards, Backwards or both to run the filter.</source>
        <translation>Selezionare Avanti, Indietro o entrambi per eseguire il filtro.</translation>
    </message>
    <message id="IDS_NOINERTIALDATA">
        <source>No inertial data so aborting body angle channel creation.</source>
        <translation>Nessun dato inerziale: creazione dei canali degli angoli della scocca annullata.</translation>
    </message>
    <message id="IDS_NOCHANNELSAVAILABLE">
        <source>No Spare Channels Available</source>
        <translation>Nessun canale libero disponibile</translation>
    </message>
    <message id="IDS_FORMULA1ERROR">
        <source>Error in formula</source>
        <translation>Errore nella formula</translation>
    </message>
    <message id="IDS_INVALIDPOINT">
        <source>Cursor outside of valid data range</source>
        <translation>Cursore fuori dall'intervallo di dati valido</translation>
    </message>
    <message id="IDS_DOWNSAMPLE100">
        <source>Do you want to down sample to 20Hz ?</source>
        <translation>Si desidera ridurre il campionamento a 20Hz ?</translation>
    </message>
    <message id="IDS_INTERPOLATE">
        <source>Do you want to interpolate to 100Hz ?</source>
        <translation>Si desidera interpolare a 100Hz ?</translation>
    </message>
    <message id="IDS_DOWNSAMPLE5">
        <source>Do you want to down sample to 5Hz ?</source>
        <translation>Si desidera ridurre il campionamento a 5Hz ?</translation>
    </message>
    <message id="IDS_MAXX_INVALID">
        <source>Value entered for X - Axis maximum is not valid</source>
        <translation>Il valore inserito per il massimo dell'asse X non è valido</translation>
    </message>
    <message id="IDS_MINX_INVALID">
        <source>Value entered for X - Axis minimum is not valid</source>
        <translation>Il valore inserito per il minimo dell'asse X non è valido</translation>
    </message>
    <message id="IDS_MAXMINX">
        <source>X - Axis maximum must be greater than X - Axis minimum</source>
        <translation>Il massimo dell'asse X deve essere maggiore del minimo dell'asse X</translation>
    </message>
    <message id="IDS_MAXY_INVALID">
        <source>Value entered for Y - Axis maximum is not valid</source>
        <translation>Il valore inserito per il massimo dell'asse Y non è valido</translation>
    </message>
    <message id="IDS_MINY_INVALID">
        <source>Value entered for Y - Axis minimum is not valid</source>
        <translation>Il valore inserito per il minimo dell'asse Y non è valido</translation>
    </message>
    <message id="IDS_MAXMINY">
        <source>Y - Axis maximum must be greater than Y - Axis minimum</source>
        <translation>Il massimo dell'asse Y deve essere maggiore del minimo dell'asse Y</translation>
    </message>
    <message id="IDS_INVALID_CHAR">
        <source>Formula name cannot contain [ or ]</source>
        <translation>Il nome della formula non può contenere [ o ]</translation>
    </message>
    <message id="IDS_NOTSAVED">
        <source>Formula not saved</source>
        <translation>Formula non salvata</translation>
    </message>
    <message id="IDS_VISIBLE">
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message id="IDS_NAME">
        <source>Channel Name</source>
        <translation>Nome del canale</translation>
    </message>
    <message id="IDS_SMOOTH">
        <source>Smoothing</source>
        <translation>Livellamento</translation>
    </message>
    <message id="IDS_AXIS">
        <source>Axis</source>
        <translation>Asse</translation>
    </message>
    <message id="IDS_AXISTITLE">
        <source>Axis Title</source>
        <translation>Titolo dell'asse</translation>
    </message>
    <message id="IDS_MIN">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="IDS_MAX">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="IDS_AUTOSCALE">
        <source>AutoScale</source>
        <translation>Scala automatica</translation>
    </message>
    <message id="IDS_SYMETRICAL">
        <source>Symetrical</source>
        <translation>Simmetrico</translation>
    </message>
    <message id="IDS_POSITION">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="IDS_LEFT">
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message id="IDS_RIGHT">
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message id="IDS_CHANNELSETUP">
        <source>Channel Set-Up</source>
        <translation>Impostazione canali</translation>
    </message>
    <message id="IDS_AXISSETUP">
        <source>Axis Set-Up</source>
        <translation>Impostazione assi</translation>
    </message>
    <message id="IDS_SPEEDFILTER">
        <source>Speed Filter</source>
        <translation>Filtro velocità</translation>
    </message>
    <message id="IDS_POSITIONFILTER">
        <source>Position Filter</source>
        <translation>Filtro posizione</translation>
    </message>
    <message id="IDS_FORWARDS">
        <source>Forwards</source>
        <translation>In avanti</translation>
    </message>
    <message id="IDS_BACKWARDS">
        <source>Backwards</source>
        <translation>All'indietro</translation>
    </message>
    <message id="IDS_FILESTATISTICS">
        <source>File Statistics</source>
        <translation>Statistiche del file</translation>
    </message>
    <message id="IDS_REPAIR_ITEM">
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message id="IDS_RUNFILTER">
        <source>Run Filter</source>
        <translation>Avvia filtro</translation>
    </message>
    <message id="IDS_CLOSEKALMAN">
        <source>Close Kalman Filter</source>
        <translation>Chiudi filtro di Kalman</translation>
    </message>
    <message id="IDS_LINES">
        <source>Lines</source>
        <translation>Righe</translation>
    </message>
    <message id="IDS_KALMAN_RUNNING">
        <source>Kalman Processing</source>
        <translation>Elaborazione Kalman</translation>
    </message>
    <message id="IDS_LINES_FILTERED">
        <source>Lines Filtered :</source>
        <translation>Righe filtrate :</translation>
    </message>
    <message id="IDS_KALMANSTOPPED">
        <source>The Kalman filter was stopped before the end; the run is unchanged.</source>
        <translation>Il filtro di Kalman è stato fermato prima della fine; il percorso non è stato modificato.</translation>
    </message>
    <message id="IDS_DROPOUTS_WARNING">
        <source>This file contains dropouts, it is best to run Repair first</source>
        <translation>Questo file contiene perdite di dati, è meglio eseguire prima Ripara</translation>
    </message>
    <message id="IDS_REPAIRFIRST">
        <source>Do you wish to continue without repairing the file ?</source>
        <translation>Vuoi continuare senza riparare il file ?</translation>
    </message>
    <message id="IDS_REPAIR_GAPSLEFT">
        <source>Repair did not fill these gaps:</source>
        <translation>Ripara non ha colmato questi vuoti:</translation>
    </message>
    <message id="IDS_REPAIR_GAPLEFT">
        <source>A gap of %1 s after %2 s of the run: %3.</source>
        <translation>Un vuoto di %1 s dopo %2 s della registrazione: %3.</translation>
    </message>
    <message id="IDS_REPAIR_GAPATSTART">
        <source>the run starts less than %1 s before it</source>
        <translation>la registrazione inizia meno di %1 s prima</translation>
    </message>
    <message id="IDS_REPAIR_GAPNOTMOVING">
        <source>the vehicle was not moving above %1 %2 in the %3 s before it</source>
        <translation>il veicolo non superava %1 %2 nei %3 s precedenti</translation>
    </message>
    <message id="IDS_REPAIR_GAPSMORE">
        <source>... and %1 more.</source>
        <translation>... e altri %1.</translation>
    </message>
    <message id="IDS_VELOCITY">
        <source>Velocity</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_SCAN">
        <source>Scanning File</source>
        <translation>Analisi del file</translation>
    </message>
    <message id="IDS_REPAIR">
        <source>Repairing File</source>
        <translation>Riparazione del file</translation>
    </message>
    <message id="IDS_INVERTERROR">
        <source>Error in inverting B</source>
        <translation>Errore nell'inversione di B</translation>
    </message>
    <message id="IDS_SINGULARSAMPLES">
        <source>%1 samples kept their prediction.</source>
        <translation>%1 campioni hanno mantenuto la loro previsione.</translation>
    </message>
    <message id="IDS_REQUIREDCHANNELS">
        <source>"X_Accel" and/or "Y_Accel" and/or "YawRate" must be logged from a YAW42 or IMU41.</source>
        <translation>"X_Accel" e/o "Y_Accel" e/o "YawRate" devono essere registrati da un YAW42 o IMU41.</translation>
    </message>
    <message id="IDS_CALCROLLPITCH">
        <source>Calculating Roll &amp; Pitch</source>
        <translation>Calcolo di rollio e beccheggio</translation>
    </message>
    <message id="IDS_MATHSCHANNEL">
        <source>Maths Channel</source>
        <translation>Canale matematico</translation>
    </message>
    <message id="IDS_GENERATENEWCHANNEL">
        <source>Generate New Channel</source>
        <translation>Genera nuovo canale</translation>
    </message>
    <message id="IDS_FORMULATAB">
        <source>Formula %1</source>
        <translation>Formula %1</translation>
    </message>
    <message id="IDS_MAKEACCUMULATIVE">
        <source>Make Result Accumulative</source>
        <translation>Risultato cumulativo</translation>
    </message>
    <message id="IDS_RATEOFCHANGE">
        <source>Rate of Change</source>
        <translation>Velocità di variazione</translation>
    </message>
    <message id="IDS_SMOOTHLEVEL">
        <source>Smooth Level</source>
        <translation>Livello di smussatura</translation>
    </message>
    <message id="IDS_TRIGFUNCTIONS">
        <source>Trigonometric Functions</source>
        <translation>Funzioni trigonometriche</translation>
    </message>
    <message id="IDS_RADIANS">
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message id="IDS_MATHSFUNCTIONS">
        <source>Maths Functions</source>
        <translation>Funzioni matematiche</translation>
    </message>
    <message id="IDS_USERDEFINED">
        <source>User defined</source>
        <translation>Definite dall'utente</translation>
    </message>
    <message id="IDS_CLEAREXPRESSION">
        <source>Clear Expression</source>
        <translation>Cancella espressione</translation>
    </message>
    <message id="IDS_MEMORYSTORE">
        <source>Memory Store</source>
        <translation>Memoria</translation>
    </message>
    <message id="IDS_GENERATECHANNEL">
        <source>Generate Channel</source>
        <translation>Genera canale</translation>
    </message>
    <message id="IDS_SAVEFORMULA">
        <source>Save Formula</source>
        <translation>Salva formula</translation>
    </message>
    <message id="IDS_APPLY">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="IDS_CHANNELSCALING">
        <source>Channel scaling &amp;&amp; Axis setup</source>
        <translation>Scala canali &amp;&amp; assi</translation>
    </message>
    <message id="IDS_AXISRANGEERROR">
        <source>Axis range error -</source>
        <translation>Errore intervallo asse -</translation>
    </message>
    <message id="IDS_MAXMINERROR">
        <source>Maximum MUST be greater than minimum</source>
        <translation>Il massimo DEVE essere maggiore del minimo</translation>
    </message>
    <message id="IDS_LEFTAXIS">
        <source>Left Axis</source>
        <translation>Asse sinistro</translation>
    </message>
    <message id="IDS_STARTSET">
        <source>Start Finish line has been set</source>
        <translation>La linea di partenza/arrivo è stata impostata</translation>
    </message>
    <message id="IDS_FINISHSET">
        <source>Finish line has been set</source>
        <translation>La linea di arrivo è stata impostata</translation>
    </message>
    <message id="IDS_SET">
        <source>has been set</source>
        <translation>è stato impostato</translation>
    </message>
    <message id="IDS_NOSPLITSLEFT">
        <source>No more splits available</source>
        <translation>Nessun intermedio disponibile</translation>
    </message>
    <message id="IDS_CLEARSPLITS">
        <source>Clear all Start / Finish &amp; Split information?</source>
        <translation>Cancellare tutte le informazioni di partenza / arrivo &amp; intermedi?</translation>
    </message>
    <message id="IDS_SPLITCLEARED">
        <source>Split information has been cleared</source>
        <translation>Le informazioni sugli intermedi sono state cancellate</translation>
    </message>
    <message id="IDS_STARTMEASURE">
        <source>Position cursor for start point and press spacebar</source>
        <translation>Posizionare il cursore sul punto iniziale e premere la barra spaziatrice</translation>
    </message>
    <message id="IDS_ENDMEASURE">
        <source>Start Point Set, Position cursor and press spacebar to set end point</source>
        <translation>Punto iniziale impostato, posizionare il cursore e premere la barra spaziatrice per il punto finale</translation>
    </message>
    <message id="IDS_PRINT">
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message id="IDS_PNGFILES">
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message id="IDS_JPEGFILES">
        <source>JPEG pictures</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message id="IDS_PDFDOCUMENTS">
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message id="IDS_EXPORTCHART">
        <source>Export Chart</source>
        <translation>Esporta grafico</translation>
    </message>
    <message id="IDS_EXPORTMAP">
        <source>Export Map</source>
        <translation>Esporta mappa</translation>
    </message>
    <message id="IDS_MEASURE">
        <source>Graph Measure</source>
        <translation>Misura sul grafico</translation>
    </message>
    <message id="IDS_SETSTARTGATE">
        <source>Set Start / Finish (Spacebar)</source>
        <translation>Imposta partenza / arrivo (Spazio)</translation>
    </message>
    <message id="IDS_SETFINISHGATE">
        <source>Set Finish (Shift + Spacebar)</source>
        <translation>Imposta arrivo (Maiusc + Spazio)</translation>
    </message>
    <message id="IDS_SETSPLITGATE">
        <source>Set Split (S)</source>
        <translation>Imposta intermedio (S)</translation>
    </message>
    <message id="IDS_CLEARSPLITGATES">
        <source>Clear All (C)</source>
        <translation>Cancella tutto (C)</translation>
    </message>
    <message id="IDS_SPLITINFOONCHART">
        <source>Show Split Info on Graph Chart</source>
        <translation>Mostra intermedi sul grafico</translation>
    </message>
    <message id="IDS_PICTUREFILES">
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message id="IDS_MAPBACKGROUND">
        <source>Map Background</source>
        <translation>Sfondo mappa</translation>
    </message>
    <message id="IDS_LOADBACKGROUND">
        <source>Load Background</source>
        <translation>Carica sfondo</translation>
    </message>
    <message id="IDS_CLEARBACKGROUND">
        <source>Clear Background</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message id="IDS_CANNOTREADPICTURE">
        <source>Cannot read the picture %1</source>
        <translation>Impossibile leggere l'immagine %1</translation>
    </message>
    <message id="IDS_MOVESPLIT">
        <source>Move split position</source>
        <translation>Sposta intermedio</translation>
    </message>
    <message id="IDS_SELECTSPLIT">
        <source>Select point to move</source>
        <translation>Selezionare il punto da spostare</translation>
    </message>
    <message id="IDS_NUM4SPLIT">
        <source>split point</source>
        <translation>punto intermedio</translation>
    </message>
    <message id="IDS_INVALIDSPLITNUMBER">
        <source>Invalid split number entered</source>
        <translation>Numero di intermedio non valido</translation>
    </message>
    <message id="IDS_DELETESPLIT">
        <source>Delete split position</source>
        <translation>Elimina intermedio</translation>
    </message>
    <message id="IDS_SELECTSPLITDELETE">
        <source>Select point to delete</source>
        <translation>Selezionare il punto da eliminare</translation>
    </message>
    <message id="IDS_NUMSF">
        <source>S - start finish line</source>
        <translation>S - linea di partenza/arrivo</translation>
    </message>
    <message id="IDS_NUMF">
        <source>F - finish line</source>
        <translation>F - linea di arrivo</translation>
    </message>
    <message id="IDS_CLEARED">
        <source>cleared</source>
        <translation>cancellato</translation>
    </message>
    <message id="IDS_STARTFINISHCLEARED">
        <source>Start finish cleared</source>
        <translation>Partenza/arrivo cancellata</translation>
    </message>
    <message id="IDS_FINISHCLEARED">
        <source>Finish cleared</source>
        <translation>Arrivo cancellato</translation>
    </message>
    <message id="IDS_FILENOTFOUND">
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message id="IDS_PLAYBACKWILLBEAFFECTED">
        <source>Playback will be affected</source>
        <translation>La riproduzione ne risentirà</translation>
    </message>
    <message id="IDS_GRIDRUNTIME">
        <source>Run Time</source>
        <translation>Durata della prova</translation>
    </message>
    <message id="IDS_CHARTSETUP">
        <source>Chart Set-up</source>
        <translation>Impostazione grafico</translation>
    </message>
    <message id="IDS_MARGINLEFT">
        <source>Left margin</source>
        <translation>Margine sinistro</translation>
    </message>
    <message id="IDS_MARGINRIGHT">
        <source>Right margin</source>
        <translation>Margine destro</translation>
    </message>
    <message id="IDS_MARGINTOP">
        <source>Top margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message id="IDS_MARGINBOTTOM">
        <source>Bottom margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message id="IDS_LINEWIDTH">
        <source>Line width</source>
        <translation>Spessore linea</translation>
    </message>
    <message id="IDS_SETSTART">
        <source>Position cursor and press Spacebar to set start point</source>
        <translation>Posizionare il cursore e premere la barra spaziatrice per il punto iniziale</translation>
    </message>
    <message id="IDS_STRAIGHTLINE">
        <source>Measure Straight Line Distance</source>
        <translation>Misura distanza in linea retta</translation>
    </message>
    <message id="IDS_SETPOSCURSOR">
        <source>Set position cursor type</source>
        <translation>Tipo di cursore di posizione</translation>
    </message>
    <message id="IDS_ALIGNCIRCUITS">
        <source>Align Circuit Tracks</source>
        <translation>Allinea tracciati</translation>
    </message>
    <message id="IDS_SELECTRUNTOALIGN">
        <source>Select run to align</source>
        <translation>Selezionare la prova da allineare</translation>
    </message>
    <message id="IDS_ENTER">
        <source>Enter - </source>
        <translation>Inserire - </translation>
    </message>
    <message id="IDS_CIRCUITOVERLAY">
        <source>Circuit Map</source>
        <translation>Mappa del circuito</translation>
    </message>
    <message id="IDS_USEARROWKEYS">
        <source>Use the cursor keys to move the circuit</source>
        <translation>Usare i tasti freccia per spostare il circuito</translation>
    </message>
    <message id="IDS_ENTERTOFINISH">
        <source>Press the Return key to finish</source>
        <translation>Premere Invio per terminare</translation>
    </message>
    <message id="IDS_POSCURSORSTYLE">
        <source>Position Cursor</source>
        <translation>Cursore di posizione</translation>
    </message>
    <message id="IDS_PS_RECTANGLE">
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message id="IDS_PS_CIRCLE">
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message id="IDS_PS_TRIANGLE">
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message id="IDS_PS_DOWNTRIANGLE">
        <source>Down Triangle</source>
        <translation>Triangolo capovolto</translation>
    </message>
    <message id="IDS_PS_CROSS">
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message id="IDS_PS_DIAGCROSS">
        <source>Diagonal Cross</source>
        <translation>Croce diagonale</translation>
    </message>
    <message id="IDS_PS_STAR">
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message id="IDS_PS_DIAMOND">
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message id="IDS_PS_SMALLDOT">
        <source>Small Dot</source>
        <translation>Punto piccolo</translation>
    </message>
    <message id="IDS_PS_NOTHING">
        <source>Nothing</source>
        <translation>Nessuno</translation>
    </message>
    <message id="IDS_CANNOTFINDFILE">
        <source>Cannot find file</source>
        <translation>Impossibile trovare il file</translation>
    </message>
    <message id="IDS_SECTOR">
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message id="IDS_OPENAS">
        <source>Open As</source>
        <translation>Apri come</translation>
    </message>
    <message id="IDS_MAINRUN">
        <source>Main Run</source>
        <translation>Prova principale</translation>
    </message>
    <message id="IDS_COMP1">
        <source>Compare Run 1</source>
        <translation>Prova di confronto 1</translation>
    </message>
    <message id="IDS_COMP2">
        <source>Compare Run 2</source>
        <translation>Prova di confronto 2</translation>
    </message>
    <message id="IDS_COMP3">
        <source>Compare Run 3</source>
        <translation>Prova di confronto 3</translation>
    </message>
    <message id="IDS_LOADSPLITS">
        <source>Load Splits</source>
        <translation>Carica intermedi</translation>
    </message>
    <message id="IDS_SAVESPLITS">
        <source>Save Splits</source>
        <translation>Salva intermedi</translation>
    </message>
    <message id="IDS_SECTOR_START">
        <source>start</source>
        <translation>inizio</translation>
    </message>
    <message id="IDS_SECTOR_FINISH">
        <source>finish</source>
        <translation>fine</translation>
    </message>
    <message id="IDS_ENTERFORMULANAME">
        <source>Enter name for formula</source>
        <translation>Inserisci il nome della formula</translation>
    </message>
    <message id="IDS_ENTERNAME">
        <source>Enter Channel Name (10 Characters max.)</source>
        <translation>Inserisci il nome del canale (max. 10 caratteri)</translation>
    </message>
    <message id="IDS_ENTERUNITS">
        <source>Enter Channel Units (9 Characters max.)</source>
        <translation>Inserisci le unità del canale (max. 9 caratteri)</translation>
    </message>
    <message id="IDS_LIBRARYWRITEFAILED">
        <source>The formula library file could not be written.</source>
        <translation>Impossibile scrivere il file della libreria di formule.</translation>
    </message>
    <message id="IDS_FN_POWER">
        <source>^ - Raise to the Power</source>
        <translation>^ - Elevamento a potenza</translation>
    </message>
    <message id="IDS_FN_SQRT">
        <source>sqrt - Square Root</source>
        <translation>sqrt - Radice quadrata</translation>
    </message>
    <message id="IDS_FN_LN">
        <source>ln - Natural Logarithm</source>
        <translation>ln - Logaritmo naturale</translation>
    </message>
    <message id="IDS_FN_EXP">
        <source>exp - e Raised to the Power</source>
        <translation>exp - e elevato alla potenza</translation>
    </message>
    <message id="IDS_FN_ABS">
        <source>abs - Absolute Value</source>
        <translation>abs - Valore assoluto</translation>
    </message>
    <message id="IDS_FN_SIN">
        <source>sin - Sine</source>
        <translation>sin - Seno</translation>
    </message>
    <message id="IDS_FN_COS">
        <source>cos - Cosine</source>
        <translation>cos - Coseno</translation>
    </message>
    <message id="IDS_FN_TAN">
        <source>tan - Tangent</source>
        <translation>tan - Tangente</translation>
    </message>
    <message id="IDS_FN_ARCSIN">
        <source>arcsin - Inverse Sine</source>
        <translation>arcsin - Arcoseno</translation>
    </message>
    <message id="IDS_FN_ARCCOS">
        <source>arccos - Inverse Cosine</source>
        <translation>arccos - Arcocoseno</translation>
    </message>
    <message id="IDS_FN_ARCTAN">
        <source>arctan - Inverse Tangent</source>
        <translation>arctan - Arcotangente</translation>
    </message>
    <message id="IDS_FN_SH">
        <source>sh - Hyperbolic sine</source>
        <translation>sh - Seno iperbolico</translation>
    </message>
    <message id="IDS_FN_CH">
        <source>ch - Hyperbolic Cosine</source>
        <translation>ch - Coseno iperbolico</translation>
    </message>
    <message id="IDS_FN_TH">
        <source>th - Hyperbolic Tangent</source>
        <translation>th - Tangente iperbolica</translation>
    </message>
    <message id="IDS_FN_CTH">
        <source>cth - Hyperbolic Cotangent</source>
        <translation>cth - Cotangente iperbolica</translation>
    </message>
    <message id="IDS_SPLITNAMES">
        <source>Split Names</source>
        <translation>Nomi degli intermedi</translation>
    </message>
    <message id="IDS_OKBUTTON">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_SETSPLITNAMES">
        <source>Set Split Names</source>
        <translation>Assegna i nomi degli intermedi</translation>
    </message>
    <message id="IDS_MOVESPLITITEM">
        <source>Move Split (M)</source>
        <translation>Sposta l'intermedio (M)</translation>
    </message>
    <message id="IDS_DELETESPLITITEM">
        <source>Delete Split (D)</source>
        <translation>Elimina l'intermedio (D)</translation>
    </message>
    <message id="IDS_SETMAXSPLITSITEM">
        <source>Set Maximum Number of Splits</source>
        <translation>Imposta il numero massimo di intermedi</translation>
    </message>
    <message id="IDS_PRINTGRAPHITEM">
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDS_PRINTDATAITEM">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="IDS_PRINTMAPITEM">
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message id="IDS_CLEARREPGENRUN">
        <source>Clear RepGen Run</source>
        <translation>Cancella l'intervallo del generatore di report</translation>
    </message>
    <message id="IDS_CUTBEFORECURSOR">
        <source>Cut all data before cursor (Shift + X)</source>
        <translation>Taglia tutti i dati prima del cursore (Maiusc + X)</translation>
    </message>
    <message id="IDS_CUTAFTERCURSOR">
        <source>Cut all data after cursor (Ctrl + X)</source>
        <translation>Taglia tutti i dati dopo il cursore (Ctrl + X)</translation>
    </message>
    <message id="IDS_CUTBETWEEN">
        <source>Cut data between two points (X)</source>
        <translation>Taglia i dati tra due punti (X)</translation>
    </message>
    <message id="IDS_STARTCUTBETWEEN">
        <source>Position cursor for start point and press 'c'</source>
        <translation>Posizionare il cursore sul punto iniziale e premere 'c'</translation>
    </message>
    <message id="IDS_ENDCUTBETWEEN">
        <source>Start Point Set, Position mouse and press 'c' to set end point</source>
        <translation>Punto iniziale impostato, posizionare il mouse e premere 'c' per impostare il punto finale</translation>
    </message>
    <message id="IDS_MEASURERESULTS">
        <source>Measure Results</source>
        <translation>Risultati della misura</translation>
    </message>
    <message id="IDS_SAVETOFILE">
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message id="IDS_CLOSEMEASURE">
        <source>Close Measure Results</source>
        <translation>Chiudi i risultati della misura</translation>
    </message>
    <message id="IDS_CHANNEL">
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message id="IDS_STARTVALUE">
        <source>Start Value</source>
        <translation>Valore iniziale</translation>
    </message>
    <message id="IDS_ENDVALUE">
        <source>End Value</source>
        <translation>Valore finale</translation>
    </message>
    <message id="IDS_DIFF">
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message id="IDS_AVERAGE">
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message id="IDS_SECS">
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message id="IDS_RUN2">
        <source>Run 2</source>
        <translation>Prova 2</translation>
    </message>
    <message id="IDS_RUN3">
        <source>Run 3</source>
        <translation>Prova 3</translation>
    </message>
    <message id="IDS_RUN4">
        <source>Run 4</source>
        <translation>Prova 4</translation>
    </message>
    <message id="IDS_CSVFILTER">
        <source>CSV (comma delimited)</source>
        <translation>CSV (delimitato da virgole)</translation>
    </message>
    <message id="IDS_TXTFILTER">
        <source>TXT (text document)</source>
        <translation>TXT (documento di testo)</translation>
    </message>
    <message id="IDS_CUSTOMGRAPH">
        <source>Custom Graph</source>
        <translation>Grafico personalizzato</translation>
    </message>
    <message id="IDS_CLEARDATA">
        <source>Clear Data</source>
        <translation>Cancella dati</translation>
    </message>
    <message id="IDS_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_ELAPSEDTIME">
        <source>Elapsed Time</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message id="IDS_ACCELERATION">
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message id="IDS_IMUKFSTATUS">
        <source>IMU Kalman Filter Status ()</source>
        <translation>Stato del filtro di Kalman IMU ()</translation>
    </message>
    <message id="IDS_IMUKALMANSTATUS">
        <source>IMU Kalman Filter Status</source>
        <translation>Stato del filtro di Kalman IMU</translation>
    </message>
    <message id="IDS_XAXIS">
        <source>X - Axis</source>
        <translation>Asse X</translation>
    </message>
    <message id="IDS_YAXIS">
        <source>Y - Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message id="IDS_SMOOTHVALUE">
        <source>Smooth Value (0 - 999)</source>
        <translation>Valore di livellamento (0 - 999)</translation>
    </message>
    <message id="IDS_UPDATEGRAPH">
        <source>Update Graph</source>
        <translation>Aggiorna grafico</translation>
    </message>
    <message id="IDS_GRAPHTYPE">
        <source>Graph Type</source>
        <translation>Tipo di grafico</translation>
    </message>
    <message id="IDS_LINEGRAPH">
        <source>Line Graph</source>
        <translation>Grafico a linee</translation>
    </message>
    <message id="IDS_POINTGRAPH">
        <source>Point Graph</source>
        <translation>Grafico a punti</translation>
    </message>
    <message id="IDS_SETRANGE">
        <source>Set Range</source>
        <translation>Imposta intervallo</translation>
    </message>
    <message id="IDS_CLOSECUSTOMGRAPH">
        <source>Close Custom Graph</source>
        <translation>Chiudi grafico personalizzato</translation>
    </message>
    <message id="IDS_MAXX">
        <source>X - Axis maximum</source>
        <translation>Massimo asse X</translation>
    </message>
    <message id="IDS_MINX">
        <source>X - Axis minimum</source>
        <translation>Minimo asse X</translation>
    </message>
    <message id="IDS_MAXY">
        <source>Y - Axis maximum</source>
        <translation>Massimo asse Y</translation>
    </message>
    <message id="IDS_MINY">
        <source>Y - Axis minimum</source>
        <translation>Minimo asse Y</translation>
    </message>
    <message id="IDS_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will loose changes, proceed?</source>
        <translation>I dati sono cambiati; continuando le modifiche andranno perse. Procedere?</translation>
    </message>
    <message id="IDS_CONNECTIONTYPE">
        <source>Connection Type</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message id="IDS_CONNECTION_NONE">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="IDS_CONNECTION_SERVER">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="IDS_CONNECTION_CLIENT">
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message id="IDS_PORT">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="IDS_SERVERIPADDRESS">
        <source>Server IP address</source>
        <translation>Indirizzo IP del server</translation>
    </message>
    <message id="IDS_TELEMETRYDROPPED">
        <source>Malformed or foreign records dropped: %1</source>
        <translation>Record malformati o estranei scartati: %1</translation>
    </message>
    <message id="IDS_SKIPCOUNT">
        <source>Skip count</source>
        <translation>Campioni saltati</translation>
    </message>
    <message id="IDS_ADVANCED">
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message id="IDS_PORTRANGEERROR">
        <source>Please enter a port number from 1 to 65535</source>
        <translation>Inserire un numero di porta da 1 a 65535</translation>
    </message>
    <message id="IDS_ADDRESSERROR">
        <source>Please enter the server's IP address</source>
        <translation>Inserire l'indirizzo IP del server</translation>
    </message>
    <message id="IDS_SKIPCOUNTERROR">
        <source>Please enter a skip count from 0 to 100</source>
        <translation>Inserire un numero di campioni saltati da 0 a 100</translation>
    </message>
    <message id="IDS_PORTOPEN">
        <source>Port open</source>
        <translation>Porta aperta</translation>
    </message>
    <message id="IDS_PORTCLOSED">
        <source>Port closed</source>
        <translation>Porta chiusa</translation>
    </message>
    <message id="IDS_PORTINUSE">
        <source>in use by another program</source>
        <translation>in uso da un altro programma</translation>
    </message>
    <message id="IDS_EXPORTOVERRUN">
        <source>A run is loaded from this file: the export would replace the recording. Please choose another name.</source>
        <translation>Da questo file è caricata una corsa: l'esportazione sostituirebbe la registrazione. Scegliere un altro nome.</translation>
    </message>
    <message id="IDS_NOPOSITIONS">
        <source>%1 holds no positions (latitude and longitude): there is nothing to export.</source>
        <translation>%1 non contiene posizioni (latitudine e longitudine): non c'è nulla da esportare.</translation>
    </message>
    <message id="IDS_SECTORS">
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message id="IDS_SECTORFILES">
        <source>Sector files</source>
        <translation>File dei settori</translation>
    </message>
    <message id="IDS_KESTRANEBINARYFILES">
        <source>Kestrane Binary Files</source>
        <translation>File binari Kestrane</translation>
    </message>
    <message id="IDS_NUMERICAL">
        <source>Numerical</source>
        <translation>Numerico</translation>
    </message>
    <message id="IDS_LEVELBAR">
        <source>Level Bar</source>
        <translation>Barra di livello</translation>
    </message>
    <message id="IDS_METER">
        <source>Angular Meter</source>
        <translation>Strumento a lancetta</translation>
    </message>
    <message id="IDS_COMPASS">
        <source>Compass</source>
        <translation>Bussola</translation>
    </message>
    <message id="IDS_TEXT">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="IDS_DRIFT">
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message id="IDS_YAW">
        <source>Yaw</source>
        <translation>Imbardata</translation>
    </message>
    <message id="IDS_GPSLONGACC">
        <source>GPS LongAcc</source>
        <translation>GPS Acc. long.</translation>
    </message>
    <message id="IDS_GPSLATACC">
        <source>GPS LatAcc</source>
        <translation>GPS Acc. lat.</translation>
    </message>
    <message id="IDS_LW_SATELLITES">
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message id="IDS_LW_LATITUDE">
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message id="IDS_LW_LONGITUDE">
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message id="IDS_LW_HEIGHT">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="IDS_LW_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_LW_SPEEDQUALITY">
        <source>Speed Quality</source>
        <translation>Qualità velocità</translation>
    </message>
    <message id="IDS_LW_MEMORYUSED">
        <source>Memory Used</source>
        <translation>Memoria usata</translation>
    </message>
    <message id="IDS_LW_TRIGGERTIME">
        <source>Trigger Event Time</source>
        <translation>Ora del trigger</translation>
    </message>
    <message id="IDS_LW_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_LW_SPEEDSF">
        <source>Speed at start / finish</source>
        <translation>Velocità a partenza / arrivo</translation>
    </message>
    <message id="IDS_LW_SPEEDFINISH">
        <source>Speed at finish</source>
        <translation>Velocità all'arrivo</translation>
    </message>
    <message id="IDS_LW_SPEEDSPLIT">
        <source>Speed at split</source>
        <translation>Velocità all'intermedio</translation>
    </message>
    <message id="IDS_LW_CRCERRORS">
        <source>CRC Errors</source>
        <translation>Errori CRC</translation>
    </message>
    <message id="IDS_LW_CANCRCERRORS">
        <source>CAN CRC Errors</source>
        <translation>Errori CRC CAN</translation>
    </message>
    <message id="IDS_LW_LONGACC">
        <source>Longacc (g)</source>
        <translation>Acc. long. (g)</translation>
    </message>
    <message id="IDS_LW_LATACC">
        <source>Latacc (g)</source>
        <translation>Acc. lat. (g)</translation>
    </message>
    <message id="IDS_LW_CLDEVIATION">
        <source>Center Line Deviation</source>
        <translation>Deviazione dalla linea centrale</translation>
    </message>
    <message id="IDS_LW_RXCOUNT">
        <source>Rx Count</source>
        <translation>Byte ricevuti</translation>
    </message>
    <message id="IDS_LW_DATA">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="IDS_LW_STANDARD">
        <source>Standard Channels</source>
        <translation>Canali standard</translation>
    </message>
    <message id="IDS_LW_CAN">
        <source>CAN Channels</source>
        <translation>Canali CAN</translation>
    </message>
    <message id="IDS_LW_CALCULATED">
        <source>Calculated Channels</source>
        <translation>Canali calcolati</translation>
    </message>
    <message id="IDS_LW_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Cronometraggio</translation>
    </message>
    <message id="IDS_LW_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Memorie</translation>
    </message>
    <message id="IDS_LW_SERIALSTATUS">
        <source>Serial Status</source>
        <translation>Stato seriale</translation>
    </message>
    <message id="IDS_LW_DISPLAYTYPE">
        <source>Display Type</source>
        <translation>Tipo di visualizzazione</translation>
    </message>
    <message id="IDS_LW_SETUP">
        <source>Set-Up</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="IDS_LW_ONLYMOVING">
        <source>Update Only When Moving</source>
        <translation>Aggiorna solo in movimento</translation>
    </message>
    <message id="IDS_LW_UPDATERATE">
        <source>Update Rate (Hz)</source>
        <translation>Frequenza di aggiornamento (Hz)</translation>
    </message>
    <message id="IDS_LW_SMOOTH">
        <source>Smooth Level</source>
        <translation>Livello di livellamento</translation>
    </message>
    <message id="IDS_LW_LEVELALERTS">
        <source>Level Alerts</source>
        <translation>Allarmi di livello</translation>
    </message>
    <message id="IDS_LW_DISPLAYALERTS">
        <source>Display / Level Alerts</source>
        <translation>Visualizzazione / allarmi di livello</translation>
    </message>
    <message id="IDS_LW_RESETDISTANCE">
        <source>Reset Distance (F7)</source>
        <translation>Azzera distanza (F7)</translation>
    </message>
    <message id="IDS_LW_CLOSE">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="IDS_LW_ADDCHANNEL">
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message id="IDS_LW_DIGITS">
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message id="IDS_LW_DECIMALS">
        <source>Decimals</source>
        <translation>Decimali</translation>
    </message>
    <message id="IDS_LW_FONTCOLOUR">
        <source>Font Colour</source>
        <translation>Colore delle cifre</translation>
    </message>
    <message id="IDS_LW_BACKCOLOUR">
        <source>Background Colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message id="IDS_LW_ELEMENTS">
        <source>Number of elements</source>
        <translation>Numero di elementi</translation>
    </message>
    <message id="IDS_LW_AUTOSCALE">
        <source>Automatic axis scaling</source>
        <translation>Scala automatica</translation>
    </message>
    <message id="IDS_LW_MAXSAMPLES">
        <source>Max Samples</source>
        <translation>Campioni max.</translation>
    </message>
    <message id="IDS_LW_RESETAXIS">
        <source>Reset Axis</source>
        <translation>Reimposta asse</translation>
    </message>
    <message id="IDS_LW_RANGE">
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message id="IDS_LW_MAXIMUM">
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message id="IDS_LW_MINIMUM">
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message id="IDS_LW_BEEPBETWEEN">
        <source>Beep Between</source>
        <translation>Bip tra i livelli</translation>
    </message>
    <message id="IDS_LW_HIGHLEVEL">
        <source>High Level</source>
        <translation>Livello alto</translation>
    </message>
    <message id="IDS_LW_LOWLEVEL">
        <source>Low Level</source>
        <translation>Livello basso</translation>
    </message>
    <message id="IDS_LW_ENABLED">
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message id="IDS_LW_BEEPABOVE">
        <source>Beep Above</source>
        <translation>Bip sopra</translation>
    </message>
    <message id="IDS_LW_BEEPBELOW">
        <source>Beep Below</source>
        <translation>Bip sotto</translation>
    </message>
    <message id="IDS_LW_VALUE">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="IDS_LW_COLOUR">
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message id="IDS_LW_DEFAULTCOLOUR">
        <source>Default Colour</source>
        <translation>Colore predefinito</translation>
    </message>
    <message id="IDS_LW_CANCEL">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="IDS_LW_NOTANUMBER">
        <source>Please enter a number in every box.</source>
        <translation>Inserire un numero in ogni casella.</translation>
    </message>
    <message id="IDS_LW_SPEED">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_ABORTSETUP">
        <source>Aborting Set-up</source>
        <translation>Interruzione della configurazione</translation>
    </message>
    <message id="IDS_ABOUT_MODULE">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="IDS_BUILD">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="IDS_CALIBRATIONMODE">
        <source>Calibration Mode Enabled</source>
        <translation>Modalità di calibrazione attivata</translation>
    </message>
    <message id="IDS_CALIBRATION_OK">
        <source>Calibration Data Loaded successfully</source>
        <translation>Dati di calibrazione caricati correttamente</translation>
    </message>
    <message id="IDS_CANTCREATE_MODULE">
        <source>Can't create</source>
        <translation>Impossibile creare</translation>
    </message>
    <message id="IDS_CANTWRITE">
        <source>Unable to write the file; the file already there is unchanged:</source>
        <translation>Impossibile scrivere il file; il file esistente non è stato modificato:</translation>
    </message>
    <message id="IDS_CHECKCOMMPORT">
        <source>Check unit has power and correct COM port has been selected</source>
        <translation>Verificare che l'unità sia alimentata e che sia selezionata la porta COM corretta</translation>
    </message>
    <message id="IDS_MODULELOST">
        <source>The connection to the module on %1 was lost</source>
        <translation>La connessione al modulo su %1 è stata persa</translation>
    </message>
    <message id="IDS_MODULE_PARTLYWRITTEN">
        <source>The module's EEPROM may now hold partly written data. Writing the EEPROM data again puts it right.</source>
        <translation>La EEPROM del modulo potrebbe ora contenere dati scritti solo in parte. Una nuova scrittura dei dati EEPROM la rimette a posto.</translation>
    </message>
    <message id="IDS_DATATYPE">
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message id="IDS_DESCRIPTION">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="IDS_DOWNLOADING">
        <source>Downloading</source>
        <translation>Scaricamento</translation>
    </message>
    <message id="IDS_DOWNLOAD_ERR">
        <source>An error occurred whilst downloading data from the module</source>
        <translation>Si è verificato un errore durante lo scaricamento dei dati dal modulo</translation>
    </message>
    <message id="IDS_EEPROMADDRESS">
        <source>EEPROM Address</source>
        <translation>Indirizzo EEPROM</translation>
    </message>
    <message id="IDS_EEPROM_RELOAD_FAIL">
        <source>An error occurred whilst reloading EEPROM variables</source>
        <translation>Si è verificato un errore durante il ricaricamento delle variabili EEPROM</translation>
    </message>
    <message id="IDS_EXIT">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="IDS_FASTBAUDFAIL">
        <source>The port does not accept 1,000,000 baud</source>
        <translation>La porta non accetta 1.000.000 baud</translation>
    </message>
    <message id="IDS_FASTERR_ADDRESS">
        <source>An attempt was made to read or write to an invalid memory location</source>
        <translation>Tentativo di leggere o scrivere in una posizione di memoria non valida</translation>
    </message>
    <message id="IDS_FASTERR_CHECKSUM">
        <source>The message checksum was incorrect</source>
        <translation>Il checksum del messaggio non era corretto</translation>
    </message>
    <message id="IDS_FASTERR_INCORRECT">
        <source>The unit returned an invalid response</source>
        <translation>L'unità ha restituito una risposta non valida</translation>
    </message>
    <message id="IDS_FASTERR_LENGTH">
        <source>The requested upload size was too large (greater than 1kB)</source>
        <translation>La dimensione di trasferimento richiesta era troppo grande (oltre 1 kB)</translation>
    </message>
    <message id="IDS_FASTERR_LOCKED">
        <source>An attempt was made to read or write to memory whilst its locked</source>
        <translation>Tentativo di leggere o scrivere la memoria mentre è bloccata</translation>
    </message>
    <message id="IDS_FASTERR_NORESPONSE">
        <source>The unit did not respond</source>
        <translation>L'unità non ha risposto</translation>
    </message>
    <message id="IDS_FASTERR_REPLYLENGTH">
        <source>Error Unknown response length of command - </source>
        <translation>Errore: lunghezza di risposta sconosciuta del comando - </translation>
    </message>
    <message id="IDS_FASTERR_SECTORS">
        <source>A request was sent to erase invalid sectors(i.e bootloader or undefined)</source>
        <translation>È stata inviata una richiesta di cancellare settori non validi (bootloader o non definiti)</translation>
    </message>
    <message id="IDS_FASTERR_SECURITY">
        <source>A request for a security level change contained an invalid value.</source>
        <translation>Una richiesta di modifica del livello di sicurezza conteneva un valore non valido.</translation>
    </message>
    <message id="IDS_FASTERR_SERIAL">
        <source>An attempt was made to overwrite an existing serial number in flash</source>
        <translation>Tentativo di sovrascrivere un numero di serie esistente nella flash</translation>
    </message>
    <message id="IDS_FASTERR_UNKNOWNCMD">
        <source>The unit received a valid but unrecognised command</source>
        <translation>L'unità ha ricevuto un comando valido ma non riconosciuto</translation>
    </message>
    <message id="IDS_FASTERR_UNLOCK">
        <source>The sent key in UNLOCKED was incorrect</source>
        <translation>La chiave inviata per lo sblocco non era corretta</translation>
    </message>
    <message id="IDS_FASTUNKNOWNTYPE">
        <source>The unit's memory was read, but its unit type is not known, so no settings can be shown. Read the unit's settings with "Read EEPROM Data" on its serial port first.</source>
        <translation>La memoria dell'unità è stata letta, ma il tipo di unità non è noto e non è possibile mostrare le impostazioni. Leggere prima le impostazioni con "Leggi dati EEPROM" sulla porta seriale.</translation>
    </message>
    <message id="IDS_FASTWRITE_NOIMAGE">
        <source>Nothing was written: read this unit's whole memory first, so that it is not overwritten with other data.</source>
        <translation>Non è stato scritto nulla: leggere prima l'intera memoria di questa unità, in modo che non venga sovrascritta con altri dati.</translation>
    </message>
    <message id="IDS_FILEEXISTS_MODULE">
        <source>File already exists, do you want to overwrite it?</source>
        <translation>Il file esiste già, sovrascriverlo?</translation>
    </message>
    <message id="IDS_FILEOPEN_LOSECHANGES">
        <source>File already open, opening a new file will cause any changes made to be lost.   Continue?</source>
        <translation>Un file è già aperto, aprendone uno nuovo le modifiche andranno perse.   Continuare?</translation>
    </message>
    <message id="IDS_FLASHERROR">
        <source>Flash Error - </source>
        <translation>Errore flash - </translation>
    </message>
    <message id="IDS_FREEMEMORY">
        <source> available physical memory in kilobytes</source>
        <translation> KB di memoria fisica disponibile</translation>
    </message>
    <message id="IDS_INCORRECT_UNIT">
        <source>Incorrect Unit</source>
        <translation>Unità errata</translation>
    </message>
    <message id="IDS_INOCRRECT_RESPONSE">
        <source>Incorrect response from module</source>
        <translation>Risposta errata dal modulo</translation>
    </message>
    <message id="IDS_INVALIDADDRESS">
        <source>Address is not valid</source>
        <translation>L'indirizzo non è valido</translation>
    </message>
    <message id="IDS_INVALIDDATA">
        <source>Data is not a valid integer</source>
        <translation>Il dato non è un intero valido</translation>
    </message>
    <message id="IDS_LOADCALIBRATION">
        <source>Load Calibration Data</source>
        <translation>Carica dati di calibrazione</translation>
    </message>
    <message id="IDS_MOTORSPORT">
        <source>Pro 6 Motorsport</source>
        <translation>Pro 6 Motorsport</translation>
    </message>
    <message id="IDS_NEWTRACTION">
        <source>New Traction Control</source>
        <translation>Nuovo controllo di trazione</translation>
    </message>
    <message id="IDS_NOCALIBRATION">
        <source>Unit is not an IMU or YAW42 - Calibration is NOT allowed!!!</source>
        <translation>L'unità non è una IMU o un YAW42 - calibrazione NON consentita!!!</translation>
    </message>
    <message id="IDS_NODATA">
        <source>No data to download</source>
        <translation>Nessun dato da trasferire</translation>
    </message>
    <message id="IDS_NORESPONSE_MODULE">
        <source>No response from module</source>
        <translation>Nessuna risposta dal modulo</translation>
    </message>
    <message id="IDS_NOTCONNECTED_MODULE">
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message id="IDS_NOTFLOAT">
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' non è un numero reale valido</translation>
    </message>
    <message id="IDS_NOTINTEGER">
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' non è un intero valido</translation>
    </message>
    <message id="IDS_NOUNIT">
        <source>No unit found</source>
        <translation>Nessuna unità trovata</translation>
    </message>
    <message id="IDS_NOUNITDATA">
        <source>No unit data is available to save</source>
        <translation>Nessun dato dell'unità da salvare</translation>
    </message>
    <message id="IDS_READEEPROM">
        <source>Read EEPROM Data</source>
        <translation>Leggi dati EEPROM</translation>
    </message>
    <message id="IDS_SCALE">
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message id="IDS_SEARCHING1000000">
        <source>Searching for module (br1000000)</source>
        <translation>Ricerca del modulo (br1000000)</translation>
    </message>
    <message id="IDS_SEARCHING115200">
        <source>Searching for module (br115200)</source>
        <translation>Ricerca del modulo (br115200)</translation>
    </message>
    <message id="IDS_SEARCHING38400">
        <source>Searching for module (br38400)</source>
        <translation>Ricerca del modulo (br38400)</translation>
    </message>
    <message id="IDS_SERIALDATA">
        <source>Data is for unit serial number :- </source>
        <translation>I dati sono per l'unità con numero di serie :- </translation>
    </message>
    <message id="IDS_SERIALFOUND">
        <source>Serial number of unit found is :- </source>
        <translation>Numero di serie dell'unità trovata :- </translation>
    </message>
    <message id="IDS_SERIALNUMBER">
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message id="IDS_TOTALMEMORY">
        <source> total physical memory in kilobytes</source>
        <translation> KB di memoria fisica totale</translation>
    </message>
    <message id="IDS_UNITDATA">
        <source>Data is for unit type :- </source>
        <translation>I dati sono per il tipo di unità :- </translation>
    </message>
    <message id="IDS_UNITFOUND">
        <source>Unit found is type :- </source>
        <translation>L'unità trovata è del tipo :- </translation>
    </message>
    <message id="IDS_UNITTYPE">
        <source>Unit Type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message id="IDS_UNIT_NOSHEETS">
        <source>Ostrelle has no settings sheets for this unit type, so its settings cannot be shown or edited here. "Read EEPROM Data" reads the unit's settings memory, "Save" keeps that memory in a settings file and "Load" opens the file again.</source>
        <translation>Ostrelle non ha fogli di impostazioni per questo tipo di unità: le sue impostazioni non possono essere mostrate né modificate qui. «Leggi dati EEPROM» legge la memoria delle impostazioni dell'unità, «Salva» conserva quella memoria in un file di impostazioni e «Carica» riapre il file.</translation>
    </message>
    <message id="IDS_UNKNOWN">
        <source>Unknown unit found!</source>
        <translation>Trovata unità sconosciuta!</translation>
    </message>
    <message id="IDS_UPLOADABORT">
        <source>Aborting EEPROM Upload</source>
        <translation>Trasferimento EEPROM interrotto</translation>
    </message>
    <message id="IDS_UPLOADING">
        <source>Uploading EEPROM</source>
        <translation>Trasferimento EEPROM</translation>
    </message>
    <message id="IDS_UPLOAD_ERR">
        <source>An error occurred whilst uploading the EEPROM data to the module</source>
        <translation>Si è verificato un errore durante il trasferimento dei dati EEPROM al modulo</translation>
    </message>
    <message id="IDS_UPLOAD_OK">
        <source>Upload Complete</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message id="IDS_VALUE">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="IDS_VALUETOOLARGE">
        <source>'%1' does not fit in %2</source>
        <translation>'%1' non entra in %2</translation>
    </message>
    <message id="IDS_WRITEEEPROM">
        <source>Write EEPROM Data</source>
        <translation>Scrivi dati EEPROM</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR">
        <source>Unit is configured as a Stand Alone (Master)</source>
        <translation>L'unità è configurata come autonoma (master)</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR2">
        <source>Please change to ZAVO Module (Slave) and retry</source>
        <translation>Passare a modulo ZAVO (slave) e riprovare</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR">
        <source>Unit is configured as a ZAVO Module (Slave)</source>
        <translation>L'unità è configurata come modulo ZAVO (slave)</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR2">
        <source>Please change to Stand Alone (Master) and retry</source>
        <translation>Passare ad autonoma (master) e riprovare</translation>
    </message>
    <message id="IDS_FILEISEMPTY">
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message id="IDS_FILENOTTEXT">
        <source>The file holds binary data, not the text lines of a data file.</source>
        <translation>Il file contiene dati binari, non le righe di testo di un file di dati.</translation>
    </message>
    <message id="IDS_FILE_NOHEADER">
        <source>Line %1 reads "%2": a data file lists its channels under a "[header]" line, and the file has none.</source>
        <translation>La riga %1 contiene "%2": un file di dati elenca i suoi canali sotto una riga "[header]", e questo file non ne ha.</translation>
    </message>
    <message id="IDS_FILE_NOHEADERBEFOREDATA">
        <source>The "[data]" line at line %1 has no "[header]" section before it to name the channels.</source>
        <translation>La riga "[data]" (riga %1) non è preceduta da alcuna sezione "[header]" che nomini i canali.</translation>
    </message>
    <message id="IDS_FILE_EMPTYHEADER">
        <source>The "[header]" section at line %1 names no channels.</source>
        <translation>La sezione "[header]" alla riga %1 non nomina alcun canale.</translation>
    </message>
    <message id="IDS_FILE_NODATALINE">
        <source>No "[data]" line follows the "[header]" section at line %1; the file ends at line %2.</source>
        <translation>Nessuna riga "[data]" segue la sezione "[header]" alla riga %1; il file termina alla riga %2.</translation>
    </message>
    <message id="IDS_FILE_TOOFEWSAMPLES">
        <source>Line %1: at least two sample lines were expected after this "[data]" line.</source>
        <translation>Riga %1: dopo questa riga "[data]" erano attese almeno due righe di campioni.</translation>
    </message>
    <message id="IDS_SMOOTHDATA">
        <source>Smoothing Data</source>
        <translation>Livellamento dei dati</translation>
    </message>
    <message id="IDS_POSTSMOOTHING">
        <source>Post smoothing...</source>
        <translation>Livellamento finale...</translation>
    </message>
    <message id="IDS_CALCSLIP">
        <source>Calculating slip</source>
        <translation>Calcolo della deriva</translation>
    </message>
    <message id="IDS_KALMAN_DONE">
        <source>The Kalman filter has finished: the run in memory is now the filtered run.</source>
        <translation>Il filtro di Kalman ha finito: la corsa in memoria è ora la corsa filtrata.</translation>
    </message>
    <message id="IDS_KALMAN_WINDOWSHIDDEN">
        <source>The graph and report windows are hidden while this window is open; they come back when it closes.</source>
        <translation>Le finestre del grafico e dei rapporti sono nascoste finché questa finestra è aperta; ricompaiono alla sua chiusura.</translation>
    </message>
    <message id="IDS_Test">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_Direction">
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message id="IDS_TestAverage">
        <source>Test Average</source>
        <translation>Media del test</translation>
    </message>
    <message id="IDS_RunningMean">
        <source>Running Mean</source>
        <translation>Media corrente</translation>
    </message>
    <message id="IDS_Runningstdev">
        <source>Running stdev</source>
        <translation>Dev. std. corrente</translation>
    </message>
    <message id="IDS_Accuracy">
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message id="IDS_STOPPED">
        <source>STOPPED</source>
        <translation>FERMATO</translation>
    </message>
    <message id="IDS_StartF2">
        <source>Start F2</source>
        <translation>Avvia F2</translation>
    </message>
    <message id="IDS_StopF2">
        <source>Stop F2</source>
        <translation>Ferma F2</translation>
    </message>
    <message id="IDS_TEST_ARMED">
        <source>TEST ARMED</source>
        <translation>TEST ARMATO</translation>
    </message>
    <message id="IDS_WAITING_FOR_START_SPEED">
        <source>WAITING FOR START SPEED</source>
        <translation>IN ATTESA DELLA VELOCITÀ INIZIALE</translation>
    </message>
    <message id="IDS_RUNNING">
        <source>RUNNING</source>
        <translation>IN CORSO</translation>
    </message>
    <message id="IDS_TEST_OK">
        <source>TEST OK</source>
        <translation>TEST OK</translation>
    </message>
    <message id="IDS_Simulating">
        <source>Simulating</source>
        <translation>Simulazione</translation>
    </message>
    <message id="IDS_Decelerating">
        <source>Decelerating</source>
        <translation>Decelerazione</translation>
    </message>
    <message id="IDS_Accel">
        <source>Accelerating</source>
        <translation>Accelerazione</translation>
    </message>
    <message id="IDS_Speed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_RZ_KMH">
        <source>(km/h)</source>
        <translation>(km/h)</translation>
    </message>
    <message id="IDS_RZ_MPH">
        <source>(mph)</source>
        <translation>(mph)</translation>
    </message>
    <message id="IDS_RZ_RANGEINVALID">
        <source>The range cannot be tested: the start speed must be above the end speed by at least the increment, and the increment above 0</source>
        <translation>L'intervallo non può essere provato: la velocità iniziale deve superare quella finale almeno dell'incremento e l'incremento deve essere maggiore di 0</translation>
    </message>
    <message id="IDS_RZ_TOOMANYBANDS">
        <source>The range has more than 40 speed bands</source>
        <translation>L'intervallo ha più di 40 fasce di velocità</translation>
    </message>
    <message id="IDS_RZ_CUSTOMRANGE">
        <source>Custom Test Range ...</source>
        <translation>Intervallo di prova personalizzato ...</translation>
    </message>
    <message id="IDS_RZ_STARTSPEED">
        <source>Start speed</source>
        <translation>Velocità iniziale</translation>
    </message>
    <message id="IDS_RZ_ENDSPEED">
        <source>End speed</source>
        <translation>Velocità finale</translation>
    </message>
    <message id="IDS_RZ_INCREMENT">
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTAID">
        <source>Alignment Aid ...</source>
        <translation>Aiuto allineamento ...</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTERROR">
        <source>Alignment error</source>
        <translation>Errore di allineamento</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATEOFFILE">
        <source>Sample Rate of file</source>
        <translation>Frequenza del file</translation>
    </message>
    <message id="IDS_RZ_TIMES">
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message id="IDS_RZ_RAWSPEED">
        <source>Raw Speed (GPS Only)</source>
        <translation>Velocità grezza (solo GPS)</translation>
    </message>
    <message id="IDS_RZ_CORRECTEDSPEED">
        <source>Corrected Speed (GPS &amp; IMU)</source>
        <translation>Velocità corretta (GPS e IMU)</translation>
    </message>
    <message id="IDS_RZ_XACCEL">
        <source>X Acceleration (G)</source>
        <translation>Accelerazione X (G)</translation>
    </message>
    <message id="IDS_RZ_FILE">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="IDS_RZ_LOADZAV">
        <source>Load .ZAV File ...</source>
        <translation>Carica file .ZAV ...</translation>
    </message>
    <message id="IDS_RZ_LOGFILELOCATION">
        <source>Log File Location ...</source>
        <translation>Posizione dei file di registro ...</translation>
    </message>
    <message id="IDS_RZ_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="IDS_RZ_SLOW">
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message id="IDS_RZ_MEDIUM">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="IDS_RZ_FAST">
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message id="IDS_RZ_VIEW">
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message id="IDS_RZ_SHOWIMUGRAPH">
        <source>Show IMU Graph</source>
        <translation>Mostra grafico IMU</translation>
    </message>
    <message id="IDS_RZ_GRAPHTIMESCALE">
        <source>Graph Timescale (s)</source>
        <translation>Scala dei tempi (s)</translation>
    </message>
    <message id="IDS_RZ_OPTIONS">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="IDS_RZ_USEIMU">
        <source>Use IMU</source>
        <translation>Usa IMU</translation>
    </message>
    <message id="IDS_RZ_SPEEDUNITS">
        <source>Speed Units</source>
        <translation>Unità di velocità</translation>
    </message>
    <message id="IDS_RZ_UNITSINTEST">
        <source>The speed units cannot be changed while a test is under way: its bands, times and log stay in the units it started with. Stop the test (F2) or reset it (F7) first.</source>
        <translation>Le unità di velocità non possono essere cambiate durante un test: le sue fasce, i suoi tempi e il suo registro restano nelle unità con cui è iniziato. Prima fermare il test (F2) o azzerarlo (F7).</translation>
    </message>
    <message id="IDS_RZ_HELP">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="IDS_RZ_MANUAL">
        <source>Manual ...</source>
        <translation>Manuale ...</translation>
    </message>
    <message id="IDS_RZ_ABOUT">
        <source>About ...</source>
        <translation>Informazioni ...</translation>
    </message>
    <message id="IDS_RZ_OPENMANUAL">
        <source>Open Manual</source>
        <translation>Apri manuale</translation>
    </message>
    <message id="IDS_RZ_COMMNOTAVAILABLE">
        <source>Comm %1 not available</source>
        <translation>Comm %1 non disponibile</translation>
    </message>
    <message id="IDS_RZ_LOADINGFILE">
        <source>Loading file</source>
        <translation>Caricamento file</translation>
    </message>
    <message id="IDS_RZ_REPLAYCOLUMNS">
        <source>The file has no time, velocity or satellites column, or no data section: it cannot be replayed</source>
        <translation>Il file non ha la colonna tempo, velocità o satelliti, o la sezione dati: non può essere riprodotto</translation>
    </message>
    <message id="IDS_RZ_REPLAYACCEL">
        <source>The file's header names no x_accel or y_accel column (it may be cut short): it cannot be replayed</source>
        <translation>L'intestazione del file non nomina la colonna x_accel o y_accel (forse è troncata): non può essere riprodotto</translation>
    </message>
    <message id="IDS_RZ_TESTLOGNAME">
        <source>Test log: %1</source>
        <translation>Registro della prova: %1</translation>
    </message>
    <message id="IDS_RZ_REPLAYSHORTLINE">
        <source>Line %1 of the file has too few values: nothing was replayed</source>
        <translation>La riga %1 del file ha troppo pochi valori: non è stato riprodotto nulla</translation>
    </message>
    <message id="IDS_RZ_REPLAYNOTNUMBER">
        <source>Line %1 of the file holds a value that is not a number: nothing was replayed</source>
        <translation>La riga %1 del file contiene un valore non numerico: non è stato riprodotto nulla</translation>
    </message>
    <message id="IDS_ZR_MOVETOSETLINE">
        <source>The vehicle must be moving before a test line can be set - please drive over the line and try again</source>
        <translation>Il veicolo deve essere in movimento per impostare una linea di prova - attraversare la linea e riprovare</translation>
    </message>
    <message id="IDS_ZR_STARTLINESET">
        <source>START LINE Set</source>
        <translation>LINEA DI PARTENZA impostata</translation>
    </message>
    <message id="IDS_ZR_BATHSET">
        <source>START OF BATH Set</source>
        <translation>INIZIO VASCA impostato</translation>
    </message>
    <message id="IDS_ZR_ENDLINESET">
        <source>END LINE Set</source>
        <translation>LINEA DI ARRIVO impostata</translation>
    </message>
    <message id="IDS_ZR_WAITSTARTLINE">
        <source>Waiting to set: START LINE</source>
        <translation>In attesa di: LINEA DI PARTENZA</translation>
    </message>
    <message id="IDS_ZR_WAITBATH">
        <source>Waiting to set: START OF BATH</source>
        <translation>In attesa di: INIZIO VASCA</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE">
        <source>Waiting to set: END LINE</source>
        <translation>In attesa di: LINEA DI ARRIVO</translation>
    </message>
    <message id="IDS_ZR_LINESSET">
        <source>Test Lines Successfully Set</source>
        <translation>Linee di prova impostate</translation>
    </message>
    <message id="IDS_ZR_SATSFORLINES">
        <source>Satellites needed before test lines can be set - please wait for satellite reception then try again</source>
        <translation>Servono i satelliti per impostare le linee di prova - attendere la ricezione dei satelliti e riprovare</translation>
    </message>
    <message id="IDS_ZR_SATSFORRATIOS">
        <source>Satellites needed before ratios can be calibrated - please wait for satellite reception then try again</source>
        <translation>Servono i satelliti per calibrare i rapporti - attendere la ricezione dei satelliti e riprovare</translation>
    </message>
    <message id="IDS_ZR_SATSFORTEST">
        <source>Satellites needed before test starts - please wait for satellite reception then try again</source>
        <translation>Servono i satelliti prima di iniziare la prova - attendere la ricezione dei satelliti e riprovare</translation>
    </message>
    <message id="IDS_ZR_LINESNOTSET">
        <source>Test lines not set - please set before testing</source>
        <translation>Linee di prova non impostate - impostarle prima della prova</translation>
    </message>
    <message id="IDS_ZR_NOTCALIBRATED">
        <source>Wheelspeed ratios not calibrated - please calibrate before testing</source>
        <translation>Rapporti velocità ruote non calibrati - calibrare prima della prova</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVENOFILE">
        <source>Autosave enabled but no filename set - please set an autosave directory or disable autosave before testing</source>
        <translation>Salvataggio automatico attivo senza nome file - impostare un file o disattivare il salvataggio automatico prima della prova</translation>
    </message>
    <message id="IDS_ZR_NOAUTOSAVEFILE">
        <source>No autosave filename specified - please specify a filename before conducting tests or disable autosave feature</source>
        <translation>Nessun file di salvataggio automatico - indicarne uno prima delle prove o disattivare la funzione</translation>
    </message>
    <message id="IDS_ZR_DRIVETOSTART">
        <source>Drive to: START LINE</source>
        <translation>Guidare verso: LINEA DI PARTENZA</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGTOEND">
        <source>Calibrating - Drive to: END LINE</source>
        <translation>Calibrazione - Guidare verso: LINEA DI ARRIVO</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILED">
        <source>No wheel speeds were measured between the lines - calibration not done, previous calibration values still in use</source>
        <translation>Nessuna velocità ruota misurata tra le linee - calibrazione non eseguita, restano i valori precedenti</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILEDUNSET">
        <source>No wheel speeds were measured between the lines - calibration not done, the wheel speed ratios are still not calibrated</source>
        <translation>Nessuna velocità ruota misurata tra le linee - calibrazione non eseguita, i rapporti velocità ruote non sono ancora calibrati</translation>
    </message>
    <message id="IDS_ZR_RATIOSCALIBRATED">
        <source>Ratios Successfully Calibrated</source>
        <translation>Rapporti calibrati</translation>
    </message>
    <message id="IDS_ZR_READYFORTEST">
        <source>Ready For Test - Drive To Start Line</source>
        <translation>Pronto per la prova - guidare verso la linea di partenza</translation>
    </message>
    <message id="IDS_ZR_TESTSTARTED">
        <source>Test Started</source>
        <translation>Prova iniziata</translation>
    </message>
    <message id="IDS_ZR_ABORTEDSTART">
        <source>Test Aborted - Start Of Test Not Reached</source>
        <translation>Prova interrotta - inizio non raggiunto</translation>
    </message>
    <message id="IDS_ZR_ABORTEDBATH">
        <source>Test Aborted - Start of Bath Not Reached</source>
        <translation>Prova interrotta - inizio vasca non raggiunto</translation>
    </message>
    <message id="IDS_ZR_MONITORING">
        <source>Monitoring Wheelslip</source>
        <translation>Controllo slittamento</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE_TEST">
        <source>Waiting for END LINE</source>
        <translation>In attesa della LINEA DI ARRIVO</translation>
    </message>
    <message id="IDS_ZR_ENDEDYES">
        <source>Test Ended - Aquaplaning Occurred</source>
        <translation>Prova terminata - aquaplaning avvenuto</translation>
    </message>
    <message id="IDS_ZR_ENDEDNO">
        <source>Test Ended - Aquaplaning Did Not Occur</source>
        <translation>Prova terminata - nessun aquaplaning</translation>
    </message>
    <message id="IDS_ZR_SETLINEBUTTON">
        <source>Set Line (Spacebar)</source>
        <translation>Imposta linea (Spazio)</translation>
    </message>
    <message id="IDS_ZR_CANCELBUTTON">
        <source>Cancel (Esc)</source>
        <translation>Annulla (Esc)</translation>
    </message>
    <message id="IDS_ZR_NOSERIALCOMMS">
        <source>No Serial Comms</source>
        <translation>Nessuna comunicazione seriale</translation>
    </message>
    <message id="IDS_ZR_RUNABANDONED">
        <source>Run %1 Abandoned - Serial Comms Lost</source>
        <translation>Prova %1 abbandonata - comunicazione seriale persa</translation>
    </message>
    <message id="IDS_ZR_TIMESAMPLES">
        <source>Time (samples)</source>
        <translation>Tempo (campioni)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEED">
        <source>GPS Speed</source>
        <translation>Velocità GPS</translation>
    </message>
    <message id="IDS_ZR_WHEEL1">
        <source>Wheel Speed (1)</source>
        <translation>Velocità ruota (1)</translation>
    </message>
    <message id="IDS_ZR_WHEEL2">
        <source>Wheel Speed (2)</source>
        <translation>Velocità ruota (2)</translation>
    </message>
    <message id="IDS_ZR_WHEEL3">
        <source>Wheel Speed (3)</source>
        <translation>Velocità ruota (3)</translation>
    </message>
    <message id="IDS_ZR_WHEEL4">
        <source>Wheel Speed (4)</source>
        <translation>Velocità ruota (4)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEEDLABEL">
        <source>GPS Speed:</source>
        <translation>Velocità GPS:</translation>
    </message>
    <message id="IDS_ZR_NOTSET">
        <source>Not Set</source>
        <translation>Non impostato</translation>
    </message>
    <message id="IDS_ZR_FOOTNOTE">
        <source>*In runs where wheel slip threshold has not been reached, these columns show speed and distance at maximum wheel slip.</source>
        <translation>*Nelle prove in cui la soglia di slittamento non è stata raggiunta, queste colonne mostrano velocità e distanza allo slittamento massimo.</translation>
    </message>
    <message id="IDS_ZR_SETTESTLINES">
        <source>Set Test Lines</source>
        <translation>Imposta linee</translation>
    </message>
    <message id="IDS_ZR_CALIBRATE">
        <source>Calibrate Wheel Speeds</source>
        <translation>Calibra ruote</translation>
    </message>
    <message id="IDS_ZR_RUNTEST">
        <source>Run Test</source>
        <translation>Esegui prova</translation>
    </message>
    <message id="IDS_ZR_CANCELTEST">
        <source>Cancel Test</source>
        <translation>Annulla prova</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTS">
        <source>Save Results</source>
        <translation>Salva risultati</translation>
    </message>
    <message id="IDS_ZR_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Cancella risultati</translation>
    </message>
    <message id="IDS_ZR_CLEARGRAPH">
        <source>Clear Graph</source>
        <translation>Cancella grafico</translation>
    </message>
    <message id="IDS_ZR_UNITS">
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message id="IDS_ZR_DISTANCE">
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message id="IDS_ZR_METRES">
        <source>metres</source>
        <translation>metri</translation>
    </message>
    <message id="IDS_ZR_FEET">
        <source>feet</source>
        <translation>piedi</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDMENU">
        <source>Wheel Slip Threshold</source>
        <translation>Soglia di slittamento</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDITEM">
        <source>Wheel Slip Threshold (%)</source>
        <translation>Soglia di slittamento (%)</translation>
    </message>
    <message id="IDS_ZR_BADTHRESHOLD">
        <source>The wheel slip threshold must be a whole number from 1 to 99 (%) - &quot;%1&quot; was not taken</source>
        <translation>La soglia di slittamento delle ruote deve essere un numero intero da 1 a 99 (%) - &quot;%1&quot; non è stato accettato</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVERESULTS">
        <source>Autosave Results</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVE">
        <source>Autosave</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message id="IDS_ZR_SETAUTOSAVEFILE">
        <source>Set Autosave File</source>
        <translation>Imposta file di salvataggio</translation>
    </message>
    <message id="IDS_ZR_AUTORETEST">
        <source>Auto Retest</source>
        <translation>Ripeti prova automaticamente</translation>
    </message>
    <message id="IDS_ZR_WHEELDRIVE">
        <source>2 / 4 Wheel Drive</source>
        <translation>Trazione 2 / 4 ruote</translation>
    </message>
    <message id="IDS_ZR_2WD">
        <source>2 Wheel Drive</source>
        <translation>2 ruote motrici</translation>
    </message>
    <message id="IDS_ZR_4WD">
        <source>4 Wheel Drive</source>
        <translation>4 ruote motrici</translation>
    </message>
    <message id="IDS_ZR_MANUAL">
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message id="IDS_ZR_ABOUT">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGRATIO">
        <source>Calibrating Ratio</source>
        <translation>Calibrazione rapporto</translation>
    </message>
    <message id="IDS_ZR_LINESCANCELLED">
        <source>Setting of test lines cancelled.

If any test lines were set by accident, please set them again.</source>
        <translation>Impostazione delle linee annullata.

Se una linea è stata impostata per errore, impostarle di nuovo.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLED">
        <source>Calibration cancelled.

Previous calibration values still in use.</source>
        <translation>Calibrazione annullata.

Restano in uso i valori precedenti.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLEDUNSET">
        <source>Calibration cancelled.

The wheel speed ratios are still not calibrated.</source>
        <translation>Calibrazione annullata.

I rapporti velocità ruote non sono ancora calibrati.</translation>
    </message>
    <message id="IDS_ZR_READY">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="IDS_ZR_LOWSATS">
        <source>Low Sats</source>
        <translation>Pochi satelliti</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTSFILE">
        <source>Save Results File</source>
        <translation>Salva file risultati</translation>
    </message>
    <message id="IDS_ZR_SELECTAUTOSAVE">
        <source>Select Autosave Results File</source>
        <translation>Scegli il file di salvataggio automatico</translation>
    </message>
    <message id="IDS_ZR_CONFIGDAMAGED">
        <source>The settings file %1 cannot be read (line %2); it is left as it is and the program goes on with its current settings</source>
        <translation>Il file di impostazioni %1 non è leggibile (riga %2); resta com'è e il programma continua con le impostazioni attuali</translation>
    </message>
    <message id="IDS_ZR_ENTRANCESPEED">
        <source>Entrance Speed</source>
        <translation>Velocità d'ingresso</translation>
    </message>
    <message id="IDS_ZR_WHEELSLIP">
        <source>Wheel Slip</source>
        <translation>Slittamento</translation>
    </message>
    <message id="IDS_ZR_APSPEED">
        <source>Zoreredar Speed*</source>
        <translation>Velocità Zoreredar*</translation>
    </message>
    <message id="IDS_ZR_APDISTANCE">
        <source>Zoreredar Distance*</source>
        <translation>Distanza Zoreredar*</translation>
    </message>
    <message id="IDS_ZR_APOCCURED">
        <source>Aquaplaning Occured</source>
        <translation>Aquaplaning avvenuto</translation>
    </message>
    <message id="IDS_ZR_VELOCITY">
        <source>Velocity</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEEDLABEL">
        <source>Wheel Speed:</source>
        <translation>Velocità ruota:</translation>
    </message>
    <message id="IDS_ZR_RATIOLABEL">
        <source>Ratio:</source>
        <translation>Rapporto:</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEED">
        <source>Wheel Speed</source>
        <translation>Velocità ruota</translation>
    </message>
    <message id="IDS_LW_CHART">
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDS_LW_AXIS">
        <source>Axis</source>
        <translation>Asse</translation>
    </message>
    <message id="IDS_LW_SERIES">
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message id="IDS_LW_LINEWIDTH">
        <source>Line width</source>
        <translation>Spessore della linea</translation>
    </message>
    <message id="IDS_GCIRCLE">
        <source>G-circle</source>
        <translation>Cerchio G</translation>
    </message>
    <message id="IDS_CLOSEGCIRCLE">
        <source>Close G-circle</source>
        <translation>Chiudi cerchio G</translation>
    </message>
    <message id="IDS_NOZAVOCONNECTED">
        <source>No ZAVO connected</source>
        <translation>Nessun ZAVO collegato</translation>
    </message>
    <message id="IDS_NOCOMMS_TDLBOX">
        <source>No Tindrel connected</source>
        <translation>Nessun Tindrel collegato</translation>
    </message>
    <message id="IDS_AVERAGEIS">
        <source>Average heading</source>
        <translation>Direzione media</translation>
    </message>
    <message id="IDS_ENTERAVERAGE">
        <source>Enter average heading of straight ahead</source>
        <translation>Inserire la direzione media del rettilineo</translation>
    </message>
    <message id="IDS_STOPAUTO">
        <source>Press brake trigger to stop sampling</source>
        <translation>Premere il trigger del freno per fermare il campionamento</translation>
    </message>
    <message id="IDS_STARTAUTO">
        <source>Press brake trigger to start sampling</source>
        <translation>Premere il trigger del freno per avviare il campionamento</translation>
    </message>
    <message id="IDS_AUTOSAMPLE">
        <source>Auto sample</source>
        <translation>Campionamento automatico</translation>
    </message>
    <message id="IDS_CLEARAVERAGE">
        <source>Clear Average Heading</source>
        <translation>Cancella direzione media</translation>
    </message>
    <message id="IDS_DL_CAPTION">
        <source>Disk Logging</source>
        <translation>Registrazione su disco</translation>
    </message>
    <message id="IDS_DL_FILENAME">
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message id="IDS_SIZE">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="IDS_LOCATION">
        <source>Location</source>
        <translation>Percorso</translation>
    </message>
    <message id="IDS_DL_START">
        <source>Start F2</source>
        <translation>Avvia F2</translation>
    </message>
    <message id="IDS_DL_STOP">
        <source>Stop F3</source>
        <translation>Ferma F3</translation>
    </message>
    <message id="IDS_DL_GRAPH">
        <source>Graph Last File F5</source>
        <translation>Grafico ultimo file F5</translation>
    </message>
    <message id="IDS_DL_NEWFILE">
        <source>New File F7</source>
        <translation>Nuovo file F7</translation>
    </message>
    <message id="IDS_DL_FILTER">
        <source>Filter &amp;&amp;
Rescan F8</source>
        <translation>Filtra &amp;&amp;
Rianalizza F8</translation>
    </message>
    <message id="IDS_DL_AUTOFILTER">
        <source>Auto Filter and scan</source>
        <translation>Filtro e analisi automatici</translation>
    </message>
    <message id="IDS_DL_LOGCONTINUOUS">
        <source>Log Continuously</source>
        <translation>Registra in continuo</translation>
    </message>
    <message id="IDS_DL_ENABLEVOICE">
        <source>Enable Voice Tagging</source>
        <translation>Attiva i marcatori vocali</translation>
    </message>
    <message id="IDS_DL_VOICETAGGING">
        <source>Voice Tagging</source>
        <translation>Marcatori vocali</translation>
    </message>
    <message id="IDS_DL_RECORD">
        <source>Record F12</source>
        <translation>Registra F12</translation>
    </message>
    <message id="IDS_DL_STOPRECORD">
        <source>Stop F12</source>
        <translation>Ferma F12</translation>
    </message>
    <message id="IDS_DL_WAITINGCOMMS">
        <source>Waiting for comms</source>
        <translation>In attesa di comunicazione</translation>
    </message>
    <message id="IDS_DL_STOPPED">
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message id="IDS_LOGGING">
        <source>Logging</source>
        <translation>Registrazione</translation>
    </message>
    <message id="IDS_WAITINGMOVE">
        <source>Waiting for movement</source>
        <translation>In attesa di movimento</translation>
    </message>
    <message id="IDS_CANTCREATEDIR">
        <source>Unable to create directory</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message id="IDS_BYTES">
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message id="IDS_CANTAPPEND">
        <source>Unable to append to file</source>
        <translation>Impossibile aggiungere al file</translation>
    </message>
    <message id="IDS_CLOSEWARNING">
        <source>Closing PC file manager will disable the logging of serial comms
Are you sure you want to close PC file manager?</source>
        <translation>Chiudendo il gestore file PC si disattiva la registrazione dei dati seriali
Chiudere davvero il gestore file PC?</translation>
    </message>
    <message id="IDS_CONFIRMATION">
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message id="IDS_INVALIDNAME">
        <source>is not a valid filename</source>
        <translation>non è un nome file valido</translation>
    </message>
    <message id="IDS_NAMESET">
        <source>Filename set</source>
        <translation>Nome file impostato</translation>
    </message>
    <message id="IDS_DL_ENTERNAME">
        <source>Enter new file name</source>
        <translation>Inserire il nuovo nome file</translation>
    </message>
    <message id="IDS_FILEEXTAUTOMATIC">
        <source>File extension will be added automatically</source>
        <translation>L'estensione verrà aggiunta automaticamente</translation>
    </message>
    <message id="IDS_DL_WRITEFAILED">
        <source>Logging stopped; the lines written so far are kept. Unable to write to</source>
        <translation>Registrazione fermata; le righe già scritte sono conservate. Impossibile scrivere in</translation>
    </message>
    <message id="IDS_DL_VOICEFAILED">
        <source>Unable to record the voice tag</source>
        <translation>Impossibile registrare il marcatore vocale</translation>
    </message>
    <message id="IDS_DL_FILTERFAILED">
        <source>The file could not be filtered</source>
        <translation>Impossibile filtrare il file</translation>
    </message>
    <message id="IDS_DL_NOTHINGLOGGED">
        <source>Nothing has been logged yet: there is no file to graph.</source>
        <translation>Non è stato ancora registrato nulla: non c'è alcun file da mostrare nel grafico.</translation>
    </message>
    <message id="IDS_KS_CUSTOMTEST">
        <source>Custom Test</source>
        <translation>Test personalizzato</translation>
    </message>
    <message id="IDS_KS_STARTSPEED">
        <source>Start speed</source>
        <translation>Velocità iniziale</translation>
    </message>
    <message id="IDS_KS_ENDSPEED">
        <source>End speed</source>
        <translation>Velocità finale</translation>
    </message>
    <message id="IDS_KS_ENDDISTANCE">
        <source>End distance</source>
        <translation>Distanza finale</translation>
    </message>
    <message id="IDS_KS_USEENDSPEED">
        <source>Use end speed</source>
        <translation>Usa velocità finale</translation>
    </message>
    <message id="IDS_KS_USEENDDISTANCE">
        <source>Use end distance</source>
        <translation>Usa distanza finale</translation>
    </message>
    <message id="IDS_KS_SCAN">
        <source>Scan</source>
        <translation>Analizza</translation>
    </message>
    <message id="IDS_VMAX">
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message id="IDS_QTRMILE">
        <source>Qtr. mile</source>
        <translation>1/4 di miglio</translation>
    </message>
    <message id="IDS_CUSTOM">
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message id="IDS_STARTINVALID">
        <source>Start speed is not a valid number</source>
        <translation>La velocità iniziale non è un numero valido</translation>
    </message>
    <message id="IDS_ENDINVALID">
        <source>End speed is not a valid number</source>
        <translation>La velocità finale non è un numero valido</translation>
    </message>
    <message id="IDS_DISTINVALID">
        <source>End distance is not a valid number</source>
        <translation>La distanza finale non è un numero valido</translation>
    </message>
    <message id="IDS_STARTMUSTBEGREATER">
        <source>Start speed must be greater than end speed</source>
        <translation>La velocità iniziale deve essere maggiore della velocità finale</translation>
    </message>
    <message id="IDS_DISTANCEZERO">
        <source>Distance must be greater than zero</source>
        <translation>La distanza deve essere maggiore di zero</translation>
    </message>
    <message id="IDS_STARTMUSTBELESS">
        <source>Start speed must be less than end speed</source>
        <translation>La velocità iniziale deve essere minore della velocità finale</translation>
    </message>
    <message id="IDS_VALUEERROR">
        <source>Invalid data entered for Value parameter in M</source>
        <translation>Dato non valido inserito per il parametro Valore in M</translation>
    </message>
    <message id="IDS_REPORTGENERATORSETTINGS">
        <source>Report Generator Settings</source>
        <translation>Impostazioni del generatore di report</translation>
    </message>
    <message id="IDS_STARTOFTEST">
        <source>Start of Test</source>
        <translation>Inizio del test</translation>
    </message>
    <message id="IDS_ENDOFTEST">
        <source>End of Test</source>
        <translation>Fine del test</translation>
    </message>
    <message id="IDS_TESTLINE">
        <source>Test Line</source>
        <translation>Riga del test</translation>
    </message>
    <message id="IDS_COLUMNAVERAGE">
        <source>Column Average</source>
        <translation>Media della colonna</translation>
    </message>
    <message id="IDS_COLUMN">
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message id="IDS_NAME_LABEL">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="IDS_SMOOTH_LEVEL_WARNING">
        <source>Please enter a smooth level of 1 or more</source>
        <translation>Inserire un livello di livellamento pari a 1 o superiore</translation>
    </message>
    <message id="IDS_RADIUS_WARNING">
        <source>Please enter a maximum radius above 0</source>
        <translation>Inserire un raggio massimo maggiore di 0</translation>
    </message>
    <message id="IDS_ENTERMAXRADIUS">
        <source>Enter maximum radius</source>
        <translation>Inserire il raggio massimo</translation>
    </message>
    <message id="IDS_ENTERSMOOTHLEVEL">
        <source>Enter GPS heading smooth level</source>
        <translation>Inserire il livello di livellamento della rotta GPS</translation>
    </message>
    <message id="IDS_NOTEPAD">
        <source>Notepad</source>
        <translation>Blocco note</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARAY">
        <source>Tindrel Summary</source>
        <translation>Riepilogo Tindrel</translation>
    </message>
    <message id="IDS_ZAVO_SUMMARY">
        <source>ZAVO Summary</source>
        <translation>Riepilogo ZAVO</translation>
    </message>
    <message id="IDS_TDLBOXSETTINGS">
        <source>Tindrel Settings</source>
        <translation>Impostazioni Tindrel</translation>
    </message>
    <message id="IDS_UNDQMODULES">
        <source>UNDQ Modules</source>
        <translation>Moduli UNDQ</translation>
    </message>
    <message id="IDS_EMAIL">
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message id="IDS_CLOSESUMMARY">
        <source>Close Summary</source>
        <translation>Chiudi riepilogo</translation>
    </message>
    <message id="IDS_EXPANDSECTION">
        <source>Click on section heading to expand</source>
        <translation>Fare clic sul titolo della sezione per espanderla</translation>
    </message>
    <message id="IDS_VERSION">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="IDS_REVISION">
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message id="IDS_HARDWARE_REVISION">
        <source>Hardware Revision</source>
        <translation>Revisione hardware</translation>
    </message>
    <message id="IDS_LOGRATE">
        <source>Log Rate</source>
        <translation>Frequenza di registrazione</translation>
    </message>
    <message id="IDS_LOGCONDITIONS">
        <source>Log Conditions</source>
        <translation>Condizioni di registrazione</translation>
    </message>
    <message id="IDS_LOGCONTINUOUS">
        <source>Log continuously</source>
        <translation>Registrazione continua</translation>
    </message>
    <message id="IDS_LOGADVANCED">
        <source>Advanced log options</source>
        <translation>Opzioni di registrazione avanzate</translation>
    </message>
    <message id="IDS_LOGWHENMOVING">
        <source>Log only when moving</source>
        <translation>Registra solo in movimento</translation>
    </message>
    <message id="IDS_MEMFREE">
        <source>Memory Free</source>
        <translation>Memoria libera</translation>
    </message>
    <message id="IDS_GPSVERSION">
        <source>GPS Version</source>
        <translation>Versione GPS</translation>
    </message>
    <message id="IDS_GPSOPTIMISATION">
        <source>GPS Optimisation</source>
        <translation>Ottimizzazione GPS</translation>
    </message>
    <message id="IDS_LOWDYNAMICS">
        <source>Low Dynamics</source>
        <translation>Dinamica bassa</translation>
    </message>
    <message id="IDS_HIGHDYNAMICS">
        <source>High Dynamics</source>
        <translation>Dinamica alta</translation>
    </message>
    <message id="IDS_NORMAL">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="IDS_SERIALOUTPUT">
        <source>Serial Output</source>
        <translation>Uscita seriale</translation>
    </message>
    <message id="IDS_NONEFOUND">
        <source>None Found</source>
        <translation>Nessuno trovato</translation>
    </message>
    <message id="IDS_ARRANGEHINT">
        <source>Click and drag any of the windows to a desired position within the available screen area, shown with a black background</source>
        <translation>Fare clic su una finestra e trascinarla nella posizione desiderata all'interno dell'area dello schermo disponibile, mostrata su sfondo nero</translation>
    </message>
    <message id="IDS_WAYLANDPLACES">
        <source>The window system places the windows itself: they cannot be arranged here.</source>
        <translation>Il sistema di finestre posiziona da sé le finestre: non possono essere disposte qui.</translation>
    </message>
    <message id="IDS_LOADINGARRANGEWINDOWS">
        <source>Calculating window positions</source>
        <translation>Calcolo delle posizioni delle finestre</translation>
    </message>
    <message id="IDS_SETSECTORSTART">
        <source>Set Sector Start (1-6)</source>
        <translation>Imposta inizio settore (1-6)</translation>
    </message>
    <message id="IDS_SETSECTOREND">
        <source>Set Sector End (Shift + 1-6)</source>
        <translation>Imposta fine settore (Maiusc + 1-6)</translation>
    </message>
    <message id="IDS_CLEARSECTORSITEM">
        <source>Clear All (Shift + C)</source>
        <translation>Cancella tutto (Maiusc + C)</translation>
    </message>
    <message id="IDS_DRIFTMODE">
        <source>Drift Mode</source>
        <translation>Modalità drift</translation>
    </message>
    <message id="IDS_ACCUMULATIVESPLIT">
        <source>Split Line</source>
        <translation>Linea intermedia</translation>
    </message>
    <message id="IDS_REPLAY">
        <source>Replay</source>
        <translation>Riproduzione</translation>
    </message>
    <message id="IDS_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Cancella risultati</translation>
    </message>
    <message id="IDS_EXPORTRESULTS">
        <source>Export Results</source>
        <translation>Esporta risultati</translation>
    </message>
    <message id="IDS_ACCEL">
        <source>Accel results</source>
        <translation>Risultati accelerazione</translation>
    </message>
    <message id="IDS_DECEL">
        <source>Decel results</source>
        <translation>Risultati frenata</translation>
    </message>
    <message id="IDS_SETSECTORS">
        <source>Please set a sector start/end point</source>
        <translation>Impostare un punto di inizio/fine settore</translation>
    </message>
    <message id="IDS_PEAKANGLE">
        <source>Peak Drift</source>
        <translation>Drift massimo</translation>
    </message>
    <message id="IDS_AVGG">
        <source>Average G</source>
        <translation>G medio</translation>
    </message>
    <message id="IDS_AVGSPEED">
        <source>Average Speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="IDS_SCORE">
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message id="IDS_STOPREPLAY">
        <source>Stop Replay</source>
        <translation>Interrompi riproduzione</translation>
    </message>
    <message id="IDS_SETSECTORSTARTINFO">
        <source>To set sector start point, position cursor on main graph and press sector number key</source>
        <translation>Per impostare l'inizio del settore, posizionare il cursore sul grafico principale e premere il tasto del numero di settore</translation>
    </message>
    <message id="IDS_SETSECTORENDINFO">
        <source>To set sector end point, position cursor on main graph and press shift + sector number key</source>
        <translation>Per impostare la fine del settore, posizionare il cursore sul grafico principale e premere Maiusc + il tasto del numero di settore</translation>
    </message>
    <message id="IDS_CLEARSECTORS">
        <source>Clear all sector information?</source>
        <translation>Cancellare tutte le informazioni dei settori?</translation>
    </message>
    <message id="IDS_SECTORSCLEARED">
        <source>Sector information has been cleared</source>
        <translation>Le informazioni dei settori sono state cancellate</translation>
    </message>
    <message id="IDS_NOSTARTSET">
        <source>No Start/finish line set.</source>
        <translation>Nessuna linea di partenza/arrivo impostata.</translation>
    </message>
    <message id="IDS_SETSTARTORLOADFILE">
        <source>Either move the cursor in the graph window to the desired point and press the spacebar, or load in a split file.</source>
        <translation>Spostare il cursore nella finestra del grafico sul punto desiderato e premere la barra spaziatrice, oppure caricare un file di intermedi.</translation>
    </message>
    <message id="IDS_DRIFTGCAPTION">
        <source>Drift G</source>
        <translation>Drift G</translation>
    </message>
    <message id="IDS_DRIFTMETERCAPTION">
        <source>Drift Meter</source>
        <translation>Indicatore di drift</translation>
    </message>
    <message id="IDS_DRIFTRESULTSCAPTION">
        <source>Drift Results</source>
        <translation>Risultati drift</translation>
    </message>
    <message id="IDS_DRIFTANGLECAPTION">
        <source>Drift Angle °</source>
        <translation>Angolo di drift °</translation>
    </message>
    <message id="IDS_TERM_CONNECT">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="IDS_TERM_DISCONNECT">
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message id="IDS_TERM_CLEARSCREEN">
        <source>Clear Screen</source>
        <translation>Pulisci schermo</translation>
    </message>
    <message id="IDS_TERM_LOG">
        <source>Log serial data</source>
        <translation>Registra dati seriali</translation>
    </message>
    <message id="IDS_TERM_STOPLOG">
        <source>Stop logging</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message id="IDS_TERM_ASCIICHART">
        <source>Ascii Chart</source>
        <translation>Tabella ASCII</translation>
    </message>
    <message id="IDS_TERM_CLOSE">
        <source>Close Terminal</source>
        <translation>Chiudi terminale</translation>
    </message>
    <message id="IDS_TERM_ASCII">
        <source>Ascii</source>
        <translation>Ascii</translation>
    </message>
    <message id="IDS_TERM_HEX">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="IDS_TERM_NONE">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="IDS_TERM_DEC">
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message id="IDS_TERM_BINARY">
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message id="IDS_TERM_TOTALCHARS">
        <source>Total Chars Received :</source>
        <translation>Totale caratteri ricevuti :</translation>
    </message>
    <message id="IDS_TERM_COUNTER">
        <source>Counter :</source>
        <translation>Contatore :</translation>
    </message>
    <message id="IDS_TERM_RESETCOUNTERS">
        <source>Reset Counters</source>
        <translation>Azzera contatori</translation>
    </message>
    <message id="IDS_TERM_ENABLECOUNTERS">
        <source>Enable Counters</source>
        <translation>Attiva contatori</translation>
    </message>
    <message id="IDS_TERM_SEND">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="IDS_TERM_ADDTOLIST">
        <source>Add to List</source>
        <translation>Aggiungi alla lista</translation>
    </message>
    <message id="IDS_TERM_LINEEND_NONE">
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message id="IDS_TERM_PERIODIC">
        <source>Send periodically</source>
        <translation>Invia periodicamente</translation>
    </message>
    <message id="IDS_TERM_REPEATEDLY">
        <source>Send Repeatedly</source>
        <translation>Invia ripetutamente</translation>
    </message>
    <message id="IDS_TERM_TRANSMITDELAY">
        <source>Transmit Delay - </source>
        <translation>Ritardo di invio - </translation>
    </message>
    <message id="IDS_TERM_TXERROR">
        <source>Error in text to transmit</source>
        <translation>Errore nel testo da inviare</translation>
    </message>
    <message id="IDS_TERM_OUTPUTSTILLOFF">
        <source>The logger's serial data is still switched off, so no live data can arrive. Open the Terminal and send &quot;serial data ON&quot;, or switch the logger off and on again.</source>
        <translation>I dati seriali del logger sono ancora disattivati, quindi non possono arrivare dati in tempo reale. Aprire il Terminale e inviare &quot;serial data ON&quot;, oppure spegnere e riaccendere il logger.</translation>
    </message>
    <message id="IDS_TERM_LISTTOOLONG">
        <source>The transmit list file %1 holds more than the list takes (%2 entries, %3 MB): the lines beyond were not loaded.</source>
        <translation>Il file dell&apos;elenco di invio %1 contiene più di quanto l&apos;elenco accetti (%2 voci, %3 MB): le righe oltre non sono state caricate.</translation>
    </message>
    <message id="IDS_TERM_TEXTFILTER">
        <source>Text Document</source>
        <translation>Documento di testo</translation>
    </message>
    <message id="IDS_TERM_OVERWRITE">
        <source>Do you wish to overwrite it ?</source>
        <translation>Vuoi sovrascriverlo ?</translation>
    </message>
    <message id="IDS_TERM_LOGFAILED">
        <source>The terminal log could not be written and has been stopped:</source>
        <translation>Il registro del terminale non è stato scritto ed è stato fermato:</translation>
    </message>
    <message id="IDS_BAUDRATE">
        <source>Baud Rate</source>
        <translation>Velocità in baud</translation>
    </message>
    <message id="IDS_FORMATCF">
        <source>Format Compact Flash</source>
        <translation>Formatta Compact Flash</translation>
    </message>
    <message id="IDS_FORMATMMC">
        <source>Format MMC</source>
        <translation>Formatta MMC</translation>
    </message>
    <message id="IDS_KS_CAPTION">
        <source>Format Disk</source>
        <translation>Formatta disco</translation>
    </message>
    <message id="IDS_KS_LABEL1">
        <source>Select Compact Flash drive from list</source>
        <translation>Selezionare l'unità Compact Flash dall'elenco</translation>
    </message>
    <message id="IDS_KS_NOCARD">
        <source>No removable card was found. Put the card in its reader and open this window again.</source>
        <translation>Non è stata trovata alcuna scheda rimovibile. Inserire la scheda nel suo lettore e riaprire questa finestra.</translation>
    </message>
    <message id="IDS_FORMATTING">
        <source>Formatting please wait...</source>
        <translation>Formattazione in corso, attendere...</translation>
    </message>
    <message id="IDS_BPS">
        <source>bytes per sector</source>
        <translation>byte per settore</translation>
    </message>
    <message id="IDS_NODISK">
        <source>No Disk</source>
        <translation>Nessun disco</translation>
    </message>
    <message id="IDS_FORMATSURE">
        <source>Format %1: Are you sure?</source>
        <translation>Formattare %1: confermate?</translation>
    </message>
    <message id="IDS_DISKSIZEFAILED">
        <source>Unable to read disk size.  Format failed</source>
        <translation>Impossibile leggere la dimensione del disco.  Formattazione non riuscita</translation>
    </message>
    <message id="IDS_FORMATCOMPLETE">
        <source>Format Complete</source>
        <translation>Formattazione completata</translation>
    </message>
    <message id="IDS_FORMATFAILED">
        <source>Format Failed</source>
        <translation>Formattazione non riuscita</translation>
    </message>
    <message id="IDS_FORMATAGAIN">
        <source>The card must be formatted again before a logger can use it.</source>
        <translation>La scheda deve essere formattata di nuovo prima che un logger possa usarla.</translation>
    </message>
    <message id="IDS_FORMATCANCELLED">
        <source>Format cancelled.</source>
        <translation>Formattazione annullata.</translation>
    </message>
    <message id="IDS_FORMATSTOPPING">
        <source>Stopping after the current attempt...</source>
        <translation>Interruzione dopo il tentativo in corso...</translation>
    </message>
    <message id="IDS_NOMKFS">
        <source>The program mkfs.fat was not found. Install the package dosfstools to format cards.</source>
        <translation>Il programma mkfs.fat non è stato trovato. Installare il pacchetto dosfstools per formattare le schede.</translation>
    </message>
    <message id="IDS_NORIGHTS">
        <source>You may not write to %1 and pkexec is not installed. Install pkexec (package pkexec) or ask your administrator for write access to the card.</source>
        <translation>Non è possibile scrivere su %1 e pkexec non è installato. Installare pkexec (pacchetto pkexec) o chiedere all'amministratore l'accesso in scrittura alla scheda.</translation>
    </message>
    <message id="IDS_NOTAUTHORISED">
        <source>Formatting %1 was not authorised.</source>
        <translation>La formattazione di %1 non è stata autorizzata.</translation>
    </message>
    <message id="IDS_CARDBUSY">
        <source>The card is in use at %1 and could not be unmounted. Close the programs and windows that use it, then try again.</source>
        <translation>La scheda è in uso su %1 e non è stato possibile smontarla. Chiudere i programmi e le finestre che la usano, quindi riprovare.</translation>
    </message>
    <message id="IDS_UNMOUNTFAILED">
        <source>The card could not be unmounted: %1</source>
        <translation>Impossibile smontare la scheda: %1</translation>
    </message>
    <message id="IDS_CARDLISTFAILED">
        <source>The list of drives could not be read (lsblk).</source>
        <translation>Impossibile leggere l'elenco delle unità (lsblk).</translation>
    </message>
    <message id="IDS_CIRCUITTRACK">
        <source>Circuit Track</source>
        <translation>Tracciato del circuito</translation>
    </message>
    <message id="IDS_BACKGROUNDIMAGE">
        <source>Background Image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message id="IDS_BITMAPFILES">
        <source>Bitmap pictures</source>
        <translation>Immagini bitmap</translation>
    </message>
    <message id="IDS_GATEFEWPOSITIONS">
        <source>Not enough positions yet to set a gate. Drive on and try again.</source>
        <translation>Posizioni non ancora sufficienti per impostare un traguardo. Proseguire e riprovare.</translation>
    </message>
    <message id="IDS_GATENOTMOVING">
        <source>The vehicle is not moving: a gate takes its direction from the last ten positions.</source>
        <translation>Il veicolo è fermo: un traguardo prende la direzione dalle ultime dieci posizioni.</translation>
    </message>
    <message id="IDS_LAP">
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message id="IDS_LASTSECTOR">
        <source>Last Sector</source>
        <translation>Ultimo settore</translation>
    </message>
    <message id="IDS_LAPCUT">
        <source>Cut</source>
        <translation>Interrotto</translation>
    </message>
    <message id="IDS_LAPUNFINISHED">
        <source>Unfinished</source>
        <translation>Non terminato</translation>
    </message>
    <message id="IDS_SPLITTIMES">
        <source>Split Times</source>
        <translation>Tempi intermedi</translation>
    </message>
    <message id="IDS_REPLAYFILE">
        <source>Replay File</source>
        <translation>Riproduci file</translation>
    </message>
    <message id="IDS_REPLAYINGFILE">
        <source>Replaying file</source>
        <translation>Riproduzione del file</translation>
    </message>
    <message id="IDS_RESETDATA">
        <source>Reset Data</source>
        <translation>Azzera dati</translation>
    </message>
    <message id="IDS_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="IDS_QUICKSCAN">
        <source>Quick Scan</source>
        <translation>Scansione rapida</translation>
    </message>
    <message id="IDS_SCREENUPDATEDELAY">
        <source>Screen Update Delay</source>
        <translation>Frequenza di aggiornamento</translation>
    </message>
    <message id="IDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Tempo intermedio da partenza / arrivo</translation>
    </message>
    <message id="IDS_OVERLAY">
        <source>Overlay</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message id="IDS_LINETHICKNESS">
        <source>Line Thickness</source>
        <translation>Spessore della linea</translation>
    </message>
    <message id="IDS_MANUALSCALE">
        <source>Manual Scale</source>
        <translation>Scala manuale</translation>
    </message>
    <message id="IDS_AUTOCENTRE">
        <source>Auto Centre</source>
        <translation>Centratura automatica</translation>
    </message>
    <message id="IDS_SHOWDIRECTION">
        <source>Show Direction</source>
        <translation>Mostra direzione</translation>
    </message>
    <message id="IDS_SAVELAPTIMES">
        <source>Save Lap Times</source>
        <translation>Salva tempi sul giro</translation>
    </message>
    <message id="IDS_LAPTIMES">
        <source>Lap Times</source>
        <translation>Tempi sul giro</translation>
    </message>
    <message id="IDS_EXPORTCIRCUITTRACK">
        <source>Export Circuit Track</source>
        <translation>Esporta tracciato</translation>
    </message>
    <message id="IDS_CLOSEREALTIMEPLOT">
        <source>Close Real Time Plot</source>
        <translation>Chiudi tracciato in tempo reale</translation>
    </message>
    <message id="IDS_NOBASEPOINT">
        <source>Base point has not been calculated</source>
        <translation>Il punto base non è stato calcolato</translation>
    </message>
    <message id="IDS_WAITFORCOMMS">
        <source>Please wait for comms to establish</source>
        <translation>Attendere che la comunicazione sia stabilita</translation>
    </message>
    <message id="IDS_LAPCSVFILTER">
        <source>commas separated values</source>
        <translation>valori separati da virgole</translation>
    </message>
    <message id="IDS_TEXTFILTER">
        <source>Text File</source>
        <translation>File di testo</translation>
    </message>
    <message id="IDS_SAVE_IMUKFSTATUS">
        <source>RMS Position Error</source>
        <translation>Errore di posizione RMS</translation>
    </message>
    <message id="IDS_GETGPSSPEED">
        <source>Request GPS Speed</source>
        <translation>Richiesta frequenza GPS</translation>
    </message>
    <message id="IDS_SETLOGSPEED">
        <source>Set CF Log Speed</source>
        <translation>Impostazione frequenza registrazione CF</translation>
    </message>
    <message id="IDS_CF_LOG_SPEEDFAIL">
        <source>An error occurred whilst setting CF log rate</source>
        <translation>Errore durante l'impostazione della frequenza di registrazione CF</translation>
    </message>
    <message id="IDS_GETLOGSPEED">
        <source>Request CF Log Speed</source>
        <translation>Richiesta frequenza registrazione CF</translation>
    </message>
    <message id="IDS_SETSTOPDELAY">
        <source>Set Stop Log Delay</source>
        <translation>Impostazione ritardo fine registrazione</translation>
    </message>
    <message id="IDS_STOPDELAYFAIL">
        <source>An error occurred whilst setting stop log delay</source>
        <translation>Errore durante l'impostazione del ritardo di fine registrazione</translation>
    </message>
    <message id="IDS_GETSTOPDELAY">
        <source>Request Stop Log Delay</source>
        <translation>Richiesta ritardo fine registrazione</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE">
        <source>Setting CAN mode</source>
        <translation>Impostazione modalità CAN</translation>
    </message>
    <message id="IDS_ZVL_CANMSG_FAIL">
        <source>An error occurred whilst setting Corvantis CAN messages</source>
        <translation>Errore durante l'impostazione dei messaggi CAN Corvantis</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE_FAIL">
        <source>An error occurred whilst setting CAN us mode</source>
        <translation>Errore durante l'impostazione della modalità bus CAN</translation>
    </message>
    <message id="IDS_GET_CORVANTISMODE">
        <source>Reading CAN mode</source>
        <translation>Lettura modalità CAN</translation>
    </message>
    <message id="IDS_SET_CANTXID">
        <source>Setting Corvantis CAN Tx Identifiers</source>
        <translation>Impostazione identificatori CAN Tx Corvantis</translation>
    </message>
    <message id="IDS_GET_CANTXID">
        <source>Reading Corvantis CAN Tx Identifiers</source>
        <translation>Lettura identificatori CAN Tx Corvantis</translation>
    </message>
    <message id="IDS_SET_TDLCANTXID">
        <source>Setting UNDQ CAN Tx Identifiers</source>
        <translation>Impostazione identificatori CAN Tx UNDQ</translation>
    </message>
    <message id="IDS_GET_TDLCANTXID">
        <source>Reading UNDQ CAN Tx Identifiers</source>
        <translation>Lettura identificatori CAN Tx UNDQ</translation>
    </message>
    <message id="IDS_CANTXID_FAIL">
        <source>An error occurred whilst downloading Corvantis CAN Tx Identifiers</source>
        <translation>Errore durante l'invio degli identificatori CAN Tx Corvantis</translation>
    </message>
    <message id="IDS_TDLCANTXID_FAIL">
        <source>An error occurred whilst downloading UNDQ CAN Tx Identifiers</source>
        <translation>Errore durante l'invio degli identificatori CAN Tx UNDQ</translation>
    </message>
    <message id="IDS_SET_CANBAUD">
        <source>Set CAN Baud Rate</source>
        <translation>Impostazione velocità CAN</translation>
    </message>
    <message id="IDS_GET_CANBAUD">
        <source>Read CAN Baud Rate</source>
        <translation>Lettura velocità CAN</translation>
    </message>
    <message id="IDS_SET_CANBAUD_FAIL">
        <source>An error occurred whilst setting the CAN baud rate</source>
        <translation>Errore durante l'impostazione della velocità CAN</translation>
    </message>
    <message id="IDS_BUSSWITCHFAIL">
        <source>Failed to switch Corvantis Bus</source>
        <translation>Commutazione del bus Corvantis non riuscita</translation>
    </message>
    <message id="IDS_TDLBUSSWITCHFAIL">
        <source>Failed to switch UNDQ Bus</source>
        <translation>Commutazione del bus UNDQ non riuscita</translation>
    </message>
    <message id="IDS_SETLOGOPTIONS">
        <source>Set Log Options</source>
        <translation>Impostazione opzioni di registrazione</translation>
    </message>
    <message id="IDS_LOGOPTIONFAIL">
        <source>An error occurred whilst updating log options</source>
        <translation>Errore durante l'aggiornamento delle opzioni di registrazione</translation>
    </message>
    <message id="IDS_GETLOGOPTIONS">
        <source>Request Log Options</source>
        <translation>Richiesta opzioni di registrazione</translation>
    </message>
    <message id="IDS_SETLOGWHENMOVE">
        <source>Set Log Only When Moving</source>
        <translation>Impostazione registrazione solo in movimento</translation>
    </message>
    <message id="IDS_LOGWHENMOVINGFAIL">
        <source>An error occurred whilst setting Log only when moving</source>
        <translation>Errore durante l'impostazione della registrazione solo in movimento</translation>
    </message>
    <message id="IDS_GETLOGWHENMOVE">
        <source>Request Log Only When Moving</source>
        <translation>Richiesta registrazione solo in movimento</translation>
    </message>
    <message id="IDS_SETKALMANFILTER">
        <source>Set Kalman Filter Settings</source>
        <translation>Impostazione filtro di Kalman</translation>
    </message>
    <message id="IDS_GETKALMANFILTER">
        <source>Get Kalman Filter Settings</source>
        <translation>Lettura filtro di Kalman</translation>
    </message>
    <message id="IDS_KALMANFILTERFAIL">
        <source>An error occurred whilst setting the Kalman filter</source>
        <translation>Errore durante l'impostazione del filtro di Kalman</translation>
    </message>
    <message id="IDS_SERIALRATEFAIL">
        <source>An error occurred whilst setting the serial update rate</source>
        <translation>Errore durante l'impostazione della frequenza di uscita seriale</translation>
    </message>
    <message id="IDS_IMUKALMANFAIL">
        <source>Failed to apply setting for using IMU-based Kalman filter</source>
        <translation>Impossibile applicare l'impostazione del filtro di Kalman inerziale</translation>
    </message>
    <message id="IDS_SET_GPSFORMAT">
        <source>Setting GPS Format</source>
        <translation>Impostazione formato GPS</translation>
    </message>
    <message id="IDS_GET_GPSFORMAT">
        <source>Reading GPS Format</source>
        <translation>Lettura formato GPS</translation>
    </message>
    <message id="IDS_GPSFORMAT_FAIL">
        <source>An error occurred shilst setting GPS Format</source>
        <translation>Errore durante l'impostazione del formato GPS</translation>
    </message>
    <message id="IDS_FAILEDTOWRITECANTERMINATIONDATA">
        <source>An error occurred trying to write CAN termination data</source>
        <translation>Errore durante la scrittura della terminazione CAN</translation>
    </message>
    <message id="IDS_LOGCHANNELS">
        <source>Requesting Log Channel Information</source>
        <translation>Richiesta canali registrati</translation>
    </message>
    <message id="IDS_SETLOGCHANNELS">
        <source>Setting Log Channel Information</source>
        <translation>Impostazione canali registrati</translation>
    </message>
    <message id="IDS_MEMLOGGED_ERROR">
        <source>An error occurred whilst reading length of logged memory</source>
        <translation>Errore durante la lettura della memoria registrata</translation>
    </message>
    <message id="IDS_UPDATELOGCHANNELSERROR">
        <source>An error occurred whilst updating the log channel information</source>
        <translation>Errore durante l'aggiornamento dei canali registrati</translation>
    </message>
    <message id="IDS_NORESPONSE_MEMREAD">
        <source>No response to memory read</source>
        <translation>Nessuna risposta alla lettura della memoria</translation>
    </message>
    <message id="IDS_TOOMANYLOGCHANNELS">
        <source>No more than 32 module channels can be logged; untick some channels and try again</source>
        <translation>Si possono registrare al massimo 32 canali modulo; deselezionare alcuni canali e riprovare</translation>
    </message>
    <message id="IDS_UPLOADVOLTAGE">
        <source>Requesting voltage settings</source>
        <translation>Richiesta impostazioni di tensione</translation>
    </message>
    <message id="IDS_UPLOADFREQUENCY">
        <source>Requesting frequency settings</source>
        <translation>Richiesta impostazioni di frequenza</translation>
    </message>
    <message id="IDS_OUTPUTADDRESSUNKNOWN">
        <source>The logger's hardware revision is not known, so its outputs cannot be read or written. Read the logger's set-up again.</source>
        <translation>La revisione hardware del logger non è nota: le uscite non possono essere lette né scritte. Rileggere la configurazione del logger.</translation>
    </message>
    <message id="IDS_LEVELOUTPUTFAIL">
        <source>An error occurred whilst writing the level output settings</source>
        <translation>Errore durante la scrittura dell'uscita di livello</translation>
    </message>
    <message id="IDS_LEVELSOURCELOST">
        <source>The module channel driving the level output is no longer logged; the level output has been switched off</source>
        <translation>Il canale modulo che pilota l'uscita di livello non è più registrato; l'uscita di livello è stata disattivata</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGENTER">
        <source>An error occurred whilst trying to enter test mode</source>
        <translation>Errore durante l'ingresso in modalità test</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGLEAVE">
        <source>An error occurred whilst trying to leave test mode</source>
        <translation>Errore durante l'uscita dalla modalità test</translation>
    </message>
    <message id="IDS_FAILEDDEBUGVELOCITY">
        <source>Failed to set debug velocity</source>
        <translation>Impossibile impostare la velocità di test</translation>
    </message>
    <message id="IDS_READING_CAN_NAMES">
        <source>Reading available CAN channel names</source>
        <translation>Lettura dei nomi dei canali CAN disponibili</translation>
    </message>
    <message id="IDS_READING_CAN_MODULES">
        <source>Reading CAN Modules</source>
        <translation>Lettura moduli CAN</translation>
    </message>
    <message id="IDS_LATACCYAW">
        <source>LatAcc from Yaw Sensor</source>
        <translation>Acc. lat. dal sensore di imbardata</translation>
    </message>
    <message id="IDS_RGRID_RESULTSFORMAT">
        <source>Results Format</source>
        <translation>Formato dei risultati</translation>
    </message>
    <message id="IDS_RGRID_OUTPUTFORMAT">
        <source>Output Format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_TXT">
        <source>ASCii text file</source>
        <translation>File di testo ASCii</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_CSV">
        <source>CSV comma delimited</source>
        <translation>CSV delimitato da virgole</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_XLS">
        <source>XLS Excel format</source>
        <translation>Formato Excel XLS</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_HTML">
        <source>HTML file</source>
        <translation>File HTML</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_DOC">
        <source>DOC word file</source>
        <translation>File Word DOC</translation>
    </message>
    <message id="IDS_RGRID_SAVERESULTS">
        <source>Save Results</source>
        <translation>Salva risultati</translation>
    </message>
    <message id="IDS_RGRID_VIEWLIVE">
        <source>View as Live Data</source>
        <translation>Visualizza come dati in tempo reale</translation>
    </message>
    <message id="IDS_RGRID_COLUMNTOMEMSTORE">
        <source>Assign column to memory store</source>
        <translation>Assegna la colonna a una memoria</translation>
    </message>
    <message id="IDS_RGRID_INSERTCOLUMN">
        <source>Insert column</source>
        <translation>Inserisci colonna</translation>
    </message>
    <message id="IDS_RGRID_DELETECOLUMN">
        <source>Delete column</source>
        <translation>Elimina colonna</translation>
    </message>
    <message id="IDS_RGRID_CLEARCOLUMN">
        <source>Clear column</source>
        <translation>Svuota colonna</translation>
    </message>
    <message id="IDS_RGRID_CLEARALLCOLUMNS">
        <source>Clear all columns</source>
        <translation>Svuota tutte le colonne</translation>
    </message>
    <message id="IDS_RGRID_COPY">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="IDS_RGRID_DELETEROW">
        <source>Delete Row</source>
        <translation>Elimina riga</translation>
    </message>
    <message id="IDS_RGRID_VALUETOMEMSTORE">
        <source>Assign value to memory store</source>
        <translation>Assegna il valore a una memoria</translation>
    </message>
    <message id="IDS_NOLIVEFORSPDCOL">
        <source>Live data is not available for speed column parameters</source>
        <translation>I dati in tempo reale non sono disponibili per le colonne di velocità</translation>
    </message>
    <message id="IDS_CLEARALL">
        <source>Are you sure you want to clear all columns ?</source>
        <translation>Vuoi davvero svuotare tutte le colonne ?</translation>
    </message>
    <message id="IDS_USERTEXT">
        <source>User Text</source>
        <translation>Testo utente</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR">
        <source>Auto save directory does not exist.</source>
        <translation>La cartella del salvataggio automatico non esiste.</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR2">
        <source>Please change auto save location in test set-up</source>
        <translation>Cambiare la posizione del salvataggio automatico nella configurazione del test</translation>
    </message>
    <message id="IDS_SPEED_START">
        <source>Speed Start</source>
        <translation>Partenza velocità</translation>
    </message>
    <message id="IDS_TRIGGER_START">
        <source>Trigger Start</source>
        <translation>Partenza trigger</translation>
    </message>
    <message id="IDS_LINE_START">
        <source>Line Start</source>
        <translation>Partenza linea</translation>
    </message>
    <message id="IDS_MATHS_START">
        <source>Maths Start</source>
        <translation>Partenza calcolo</translation>
    </message>
    <message id="IDS_SPEED_LINE">
        <source>Speed Line</source>
        <translation>Linea velocità</translation>
    </message>
    <message id="IDS_DISTANCE_LINE">
        <source>Distance Line</source>
        <translation>Linea distanza</translation>
    </message>
    <message id="IDS_TIME_LINE">
        <source>Time Line</source>
        <translation>Linea tempo</translation>
    </message>
    <message id="IDS_TRIGGER_LINE">
        <source>Trigger Line</source>
        <translation>Linea trigger</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE1">
        <source>Maths1&gt; Line</source>
        <translation>Linea Calc1&gt;</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE1">
        <source>Maths1&lt; Line</source>
        <translation>Linea Calc1&lt;</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE2">
        <source>Maths2&gt; Line</source>
        <translation>Linea Calc2&gt;</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE2">
        <source>Maths2&lt; Line</source>
        <translation>Linea Calc2&lt;</translation>
    </message>
    <message id="IDS_START_LINE">
        <source>Start Line</source>
        <translation>Linea di partenza</translation>
    </message>
    <message id="IDS_FINISH_LINE">
        <source>Finish Line</source>
        <translation>Linea di arrivo</translation>
    </message>
    <message id="IDS_SPLIT_LINE">
        <source>Split Line</source>
        <translation>Linea intermedia</translation>
    </message>
    <message id="IDS_SPEED_END">
        <source>Speed End</source>
        <translation>Fine velocità</translation>
    </message>
    <message id="IDS_TRIGGER_END">
        <source>Trigger End</source>
        <translation>Fine trigger</translation>
    </message>
    <message id="IDS_LINE_END">
        <source>Line End</source>
        <translation>Fine linea</translation>
    </message>
    <message id="IDS_DISTANCE_END">
        <source>Distance End</source>
        <translation>Fine distanza</translation>
    </message>
    <message id="IDS_TIME_END">
        <source>Time End</source>
        <translation>Fine tempo</translation>
    </message>
    <message id="IDS_ACCEL_END">
        <source>End of Accel</source>
        <translation>Fine accel.</translation>
    </message>
    <message id="IDS_TEST_RESET">
        <source>Test Reset</source>
        <translation>Test annullato</translation>
    </message>
    <message id="IDS_AVG">
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message id="IDS_STDDEV">
        <source>StDv</source>
        <translation>DevSt</translation>
    </message>
    <message id="IDS_GRIDFULL">
        <source>Data Grid is full.  Please reset (F7)</source>
        <translation>La griglia dati è piena.  Reimpostare (F7)</translation>
    </message>
    <message id="IDS_REPGEN">
        <source>Report Generator</source>
        <translation>Generatore di report</translation>
    </message>
    <message id="IDS_BRAKETEST">
        <source>Brake Test</source>
        <translation>Test di frenata</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST">
        <source>Trigger Test</source>
        <translation>Test con trigger</translation>
    </message>
    <message id="IDS_CIRCUITTEST">
        <source>Circuit Test</source>
        <translation>Test su circuito</translation>
    </message>
    <message id="IDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Test di accelerazione</translation>
    </message>
    <message id="IDS_ZEROZEROTEST">
        <source>0 - 0 Test</source>
        <translation>Test 0 - 0</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST_NAME">
        <source>Brake Trigger Test</source>
        <translation>Test di frenata con trigger</translation>
    </message>
    <message id="IDS_ZEROTOZEROTEST_NAME">
        <source>Zero To Zero Test</source>
        <translation>Test da zero a zero</translation>
    </message>
    <message id="IDS_SCANFILEF2">
        <source>Scan File F2</source>
        <translation>Analizza file F2</translation>
    </message>
    <message id="IDS_STARTF2">
        <source>Start F2</source>
        <translation>Avvia F2</translation>
    </message>
    <message id="IDS_NOFILE">
        <source>Please load a file</source>
        <translation>Caricare un file</translation>
    </message>
    <message id="IDS_MODIFIED">
        <source>modified</source>
        <translation>modificato</translation>
    </message>
    <message id="IDS_TESTMODIFIED">
        <source>Current test set-up is not saved.</source>
        <translation>La configurazione del test corrente non è salvata.</translation>
    </message>
    <message id="IDS_SAVE_TEST_QUERY">
        <source>Do you wish to save before modifying?</source>
        <translation>Salvare prima di modificare?</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNWITHUSEBOXMESSAGE">
        <source>Cannot use include box with speed column tests.  Please remove before continuing.</source>
        <translation>Impossibile usare la casella di inclusione con i test a colonne di velocità.  Rimuoverla prima di continuare.</translation>
    </message>
    <message id="IDS_RG_LOADRUN">
        <source>Load into RepGen</source>
        <translation>Carica nel generatore</translation>
    </message>
    <message id="IDS_RG_BATCHRUN">
        <source>Batch Run</source>
        <translation>Esecuzione in serie</translation>
    </message>
    <message id="IDS_RG_SAVERESULTS">
        <source>Save Results</source>
        <translation>Salva risultati</translation>
    </message>
    <message id="IDS_RG_PICKTEST">
        <source>Pick Test F4</source>
        <translation>Scegli test F4</translation>
    </message>
    <message id="IDS_RG_TESTSETUP">
        <source>Test Set-Up</source>
        <translation>Configurazione test</translation>
    </message>
    <message id="IDS_RG_REPLAY1">
        <source>1 x Replay</source>
        <translation>Riproduzione 1 x</translation>
    </message>
    <message id="IDS_RG_REPLAY2">
        <source>2 x Replay</source>
        <translation>Riproduzione 2 x</translation>
    </message>
    <message id="IDS_RG_REPLAY5">
        <source>5 x Replay</source>
        <translation>Riproduzione 5 x</translation>
    </message>
    <message id="IDS_RG_MAXREPLAY">
        <source>Max Replay</source>
        <translation>Riproduzione massima</translation>
    </message>
    <message id="IDS_RG_BATCHTEST">
        <source>Run Batch Test F6</source>
        <translation>Avvia test in serie F6</translation>
    </message>
    <message id="IDS_RG_PAUSE">
        <source>Pause F3 </source>
        <translation>Pausa F3 </translation>
    </message>
    <message id="IDS_RG_RESET">
        <source>Reset F7</source>
        <translation>Reset F7</translation>
    </message>
    <message id="IDS_RG_ASSIGNTEST">
        <source>Assign current test settings</source>
        <translation>Assegna le impostazioni del test corrente</translation>
    </message>
    <message id="IDS_RG_ASSIGNICON">
        <source>Assign icon</source>
        <translation>Assegna icona</translation>
    </message>
    <message id="IDS_RG_RETURNDEFAULT">
        <source>Return to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message id="IDS_RG_SPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Partenza / Arrivo &amp;&amp; intermedi</translation>
    </message>
    <message id="IDS_RG_LOADSPLITS">
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message id="IDS_RG_CLEARSPLITS">
        <source>Clear All (C)</source>
        <translation>Cancella tutto (C)</translation>
    </message>
    <message id="IDS_RG_MAXSPLITS">
        <source>Set Maximum Number of splits</source>
        <translation>Numero massimo di intermedi</translation>
    </message>
    <message id="IDS_RG_SPLITNAMES">
        <source>Set Split Names</source>
        <translation>Nomi degli intermedi</translation>
    </message>
    <message id="IDS_RG_MATHS">
        <source>Maths Channel</source>
        <translation>Canale matematico</translation>
    </message>
    <message id="IDS_RG_PRINT">
        <source>Print Results</source>
        <translation>Stampa risultati</translation>
    </message>
    <message id="IDS_RG_HIDEROWS">
        <source>Hide un-ticked rows</source>
        <translation>Nascondi righe non spuntate</translation>
    </message>
    <message id="IDS_RG_UNHIDEROWS">
        <source>Un-hide all rows</source>
        <translation>Mostra tutte le righe</translation>
    </message>
    <message id="IDS_RG_CLOSE">
        <source>Close RepGen</source>
        <translation>Chiudi generatore</translation>
    </message>
    <message id="IDS_COL_USE">
        <source>use</source>
        <translation>usa</translation>
    </message>
    <message id="IDS_COL_RUN_NUM">
        <source>Run num</source>
        <translation>N. prova</translation>
    </message>
    <message id="IDS_COL_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Velocità trigger</translation>
    </message>
    <message id="IDS_COL_TIME">
        <source>Time(s)</source>
        <translation>Tempo(s)</translation>
    </message>
    <message id="IDS_COL_DIST">
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message id="IDS_COL_MFDD">
        <source>MFDD</source>
        <translation>MFDD</translation>
    </message>
    <message id="IDS_COL_CORRDIST">
        <source>Corrtd dist</source>
        <translation>Dist corr.</translation>
    </message>
    <message id="IDS_COL_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDS_NOLOGFILE">
        <source>No log file exists for this test, please ensure PC file manager is logging</source>
        <translation>Nessun file di registro per questo test, verificare che il gestore file PC stia registrando</translation>
    </message>
    <message id="IDS_RG_RUNNING">
        <source>Running</source>
        <translation>In corso</translation>
    </message>
    <message id="IDS_SETUP">
        <source>ZAVO Set-up</source>
        <translation>Configurazione ZAVO</translation>
    </message>
    <message id="IDS_TDLBOX_SETUP">
        <source>Tindrel Set-up</source>
        <translation>Configurazione Tindrel</translation>
    </message>
    <message id="IDS_SUMMARYREAD">
        <source>Retrieving ZAVO Settings</source>
        <translation>Lettura impostazioni ZAVO</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARY">
        <source>Retrieving Tindrel Settings</source>
        <translation>Lettura impostazioni Tindrel</translation>
    </message>
    <message id="IDS_CANNAMES">
        <source>Retrieving CAN Channel Information</source>
        <translation>Lettura informazioni canali CAN</translation>
    </message>
    <message id="IDS_PORT_NOTAVAILABLE">
        <source>Serial port not available:</source>
        <translation>Porta seriale non disponibile:</translation>
    </message>
    <message id="IDS_QUIETCMD">
        <source>Sending Quiet Command</source>
        <translation>Invio comando silenzio</translation>
    </message>
    <message id="IDS_NOISECMD">
        <source>Sending Noise Command</source>
        <translation>Invio comando trasmissione</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED">
        <source>In order to swap the Corvantis and Vehicle bus the ZAVOL will now automatically re-boot</source>
        <translation>Per scambiare il bus Corvantis e il bus veicolo lo ZAVOL si riavvierà automaticamente</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED_ZVLRP">
        <source>In order to configure the Vehicle bus the ZAVOLRP will now automatically re-boot</source>
        <translation>Per configurare il bus veicolo lo ZAVOLRP si riavvierà automaticamente</translation>
    </message>
    <message id="IDS_CANBAUDCHANGED">
        <source>In order to change the CAN baud rate the ZAVO will now automatically re-boot</source>
        <translation>Per cambiare la velocità CAN lo ZAVO si riavvierà automaticamente</translation>
    </message>
    <message id="IDS_CLOSECFCMD">
        <source>Closing CF File</source>
        <translation>Chiusura file CF</translation>
    </message>
    <message id="IDS_OPENCFCMD">
        <source>Opening CF File</source>
        <translation>Apertura file CF</translation>
    </message>
    <message id="IDS_STARTGPSCMD">
        <source>Starting GPS Engine</source>
        <translation>Avvio ricevitore GPS</translation>
    </message>
    <message id="IDS_STOPGPSCMD">
        <source>Stopping GPS Engine</source>
        <translation>Arresto ricevitore GPS</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR">
        <source>An error occurred whilst trying to set GPS speed.  GPS will be logging at</source>
        <translation>Errore durante l'impostazione della frequenza GPS.  Il GPS registrerà a</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR2">
        <source>An error occurred whilst trying to set GPS speed.</source>
        <translation>Errore durante l'impostazione della frequenza GPS.</translation>
    </message>
    <message id="IDS_GPSSTART_FAIL">
        <source>An error ocurred whilst trying to start the GPS engine</source>
        <translation>Errore durante l'avvio del ricevitore GPS</translation>
    </message>
    <message id="IDS_GPSSTOP_FAIL">
        <source>An error ocurred whilst trying to stop the GPS engine</source>
        <translation>Errore durante l'arresto del ricevitore GPS</translation>
    </message>
    <message id="IDS_GETSERIAL">
        <source>Requesting Serial Number</source>
        <translation>Richiesta numero di serie</translation>
    </message>
    <message id="IDS_GETSEED">
        <source>Get Seed</source>
        <translation>Richiesta chiave</translation>
    </message>
    <message id="IDS_UNLOCK">
        <source>Unlock</source>
        <translation>Sblocco</translation>
    </message>
    <message id="IDS_DEBUGMODE">
        <source>Setting debug mode</source>
        <translation>Impostazione modalità debug</translation>
    </message>
    <message id="IDS_SET_DEBUG_FAIL">
        <source>An error occurred when setting Debug flags</source>
        <translation>Errore durante l'impostazione dei flag di debug</translation>
    </message>
    <message id="IDS_SETCOMPATABILITYMODE">
        <source>Setting compatability mode</source>
        <translation>Impostazione modalità compatibilità</translation>
    </message>
    <message id="IDS_GETFIRMWAREVERSION">
        <source>Requesting Firmware Version</source>
        <translation>Richiesta versione firmware</translation>
    </message>
    <message id="IDS_GETFIRMWAREREVISION">
        <source>Requesting Firmware Revision</source>
        <translation>Richiesta revisione firmware</translation>
    </message>
    <message id="IDS_UPGRADEFIRMWARE">
        <source>Set-up has detected an old version of ZAVO firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>La configurazione ha rilevato una vecchia versione del firmware ZAVO non supportata da questo software.  Aggiornare l'unità.</translation>
    </message>
    <message id="IDS_TDLUPGRADEFIRMWARE">
        <source>Set-up has detected an old version of Tindrel firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>La configurazione ha rilevato una vecchia versione del firmware Tindrel non supportata da questo software.  Aggiornare l'unità.</translation>
    </message>
    <message id="IDS_UNABLETOREADFIRMWARE">
        <source>Unable to read firmware version, exiting setup please retry</source>
        <translation>Impossibile leggere la versione del firmware, uscita dalla configurazione, riprovare</translation>
    </message>
    <message id="IDS_GETGPSFIRMWARE">
        <source>Requesting GPS Version</source>
        <translation>Richiesta versione GPS</translation>
    </message>
    <message id="IDS_FORCEGPSFIRMWARE">
        <source>Force GPS Version Request</source>
        <translation>Richiesta forzata versione GPS</translation>
    </message>
    <message id="IDS_CANT_READ">
        <source>Unable to read</source>
        <translation>Impossibile leggere</translation>
    </message>
    <message id="IDS_HARDWAREREVISIOM">
        <source>Requesting hardware revision</source>
        <translation>Richiesta revisione hardware</translation>
    </message>
    <message id="IDS_INTBATTVOLT">
        <source>Requesting Internal Battery Voltage</source>
        <translation>Richiesta tensione batteria interna</translation>
    </message>
    <message id="IDS_EXTBATTVOLT">
        <source>Requesting External Battery Voltage</source>
        <translation>Richiesta tensione batteria esterna</translation>
    </message>
    <message id="IDS_GETZAVOCLOCK">
        <source>Requesting RTC data</source>
        <translation>Richiesta orologio</translation>
    </message>
    <message id="IDS_PCTIME">
        <source>Reading PC time and date</source>
        <translation>Lettura data e ora del PC</translation>
    </message>
    <message id="IDS_RESET_EEPROM">
        <source>Resetting EEPROM Variables</source>
        <translation>Ricaricamento variabili EEPROM</translation>
    </message>
    <message id="IDS_SET_DYN6">
        <source>Setting dynamic mode 6</source>
        <translation>Impostazione modalità dinamica 6</translation>
    </message>
    <message id="IDS_SAVEGPSSETTINGS">
        <source>Saving GPS Settings</source>
        <translation>Salvataggio impostazioni GPS</translation>
    </message>
    <message id="IDS_CLOSECF_FAIL">
        <source>An error ocurred whilst trying to close Compact Flash file</source>
        <translation>Errore durante la chiusura del file Compact Flash</translation>
    </message>
    <message id="IDS_SCANCAN">
        <source>Scanning CAN for modules </source>
        <translation>Ricerca moduli sul CAN </translation>
    </message>
    <message id="IDS_OLDFW">
        <source>The firmware in module</source>
        <translation>Il firmware del modulo</translation>
    </message>
    <message id="IDS_OLDFW2">
        <source>is out of date.</source>
        <translation>non è aggiornato.</translation>
    </message>
    <message id="IDS_CHECKWEBSITE">
        <source>Please check Corvantis website for updates</source>
        <translation>Controllare il sito Corvantis per gli aggiornamenti</translation>
    </message>
    <message id="IDS_SLIPANGLESENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Sensore angolo di deriva</translation>
    </message>
    <message id="IDS_FILEMANAGER">
        <source>File Manager</source>
        <translation>Gestione file</translation>
    </message>
    <message id="IDS_INPUTMODULE">
        <source>Input Module</source>
        <translation>Modulo ingressi</translation>
    </message>
    <message id="IDS_BASESTATION_S">
        <source>Base Station S</source>
        <translation>Stazione base S</translation>
    </message>
    <message id="IDS_PERFORMANCEMETER">
        <source>Performance Meter</source>
        <translation>Misuratore di prestazioni</translation>
    </message>
    <message id="IDS_NOSETUPFORM">
        <source>No valid Set-up form for unit type</source>
        <translation>Nessun modulo di configurazione per questo tipo di unità</translation>
    </message>
    <message id="IDS_SETUPREAD">
        <source>Logger settings read:</source>
        <translation>Impostazioni del logger lette:</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILED">
        <source>The settings could not be written to the logger. This part failed: %1.</source>
        <translation>Impossibile scrivere le impostazioni nel logger. Parte non riuscita: %1.</translation>
    </message>
    <message id="IDS_MODULE">
        <source>Module</source>
        <translation>Modulo</translation>
    </message>
    <message id="IDS_SAVEEEPROM">
        <source>Save EEPROM</source>
        <translation>Salvataggio EEPROM</translation>
    </message>
    <message id="IDS_SAVEEEPROMERR">
        <source>An error occurred whilst trying to save module EEPROM</source>
        <translation>Errore durante il salvataggio dell'EEPROM del modulo</translation>
    </message>
    <message id="IDS_NOMODULERESPONSE">
        <source>No response from CAN module</source>
        <translation>Nessuna risposta dal modulo CAN</translation>
    </message>
    <message id="IDS_MODULEWRITEFAIL">
        <source>Failed to write data to module</source>
        <translation>Impossibile scrivere i dati nel modulo</translation>
    </message>
    <message id="IDS_INVALID_FILETYPE">
        <source>Invalid file type</source>
        <translation>Tipo di file non valido</translation>
    </message>
    <message id="IDS_UNABLE_TOREAD">
        <source>Unable to read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message id="IDS_DB_INCOMPLETERECORD">
        <source>The file ends inside a signal from line %1; the signals before it were read</source>
        <translation>Il file termina a metà di un segnale dalla riga %1; i segnali precedenti sono stati letti</translation>
    </message>
    <message id="IDS_DB_SIGNALWITHOUTMESSAGE">
        <source>Line %1: signal before any message, skipped</source>
        <translation>Riga %1: segnale prima di qualsiasi messaggio, ignorato</translation>
    </message>
    <message id="IDS_TOOMUCHCAN">
        <source>Number of CAN channels to log cannot exceed</source>
        <translation>Il numero di canali CAN da registrare non può superare</translation>
    </message>
    <message id="IDS_TOOMUCHCAN1">
        <source>channels</source>
        <translation>canali</translation>
    </message>
    <message id="IDS_NOCANNAME">
        <source>Cannot log from a channel with no name</source>
        <translation>Impossibile registrare un canale senza nome</translation>
    </message>
    <message id="IDS_CHANNEL_LOADING">
        <source>Log Channel Usage</source>
        <translation>Utilizzo canali</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONSWARNING">
        <source>This channel was being used as a log condition.  It has now been cleared</source>
        <translation>Questo canale era usato come condizione di registrazione.  La condizione è stata cancellata</translation>
    </message>
    <message id="IDS_COLDSTARTOK">
        <source>Coldstart OK</source>
        <translation>Avvio a freddo riuscito</translation>
    </message>
    <message id="IDS_COLDSTARTERR">
        <source>An error occurred whilst coldstarting the GPS engine</source>
        <translation>Si è verificato un errore durante l'avvio a freddo del motore GPS</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTOK">
        <source>Slip angle coldstart OK</source>
        <translation>Avvio a freddo dell'angolo di deriva riuscito</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTERR">
        <source>An error occurred whilst coldstarting the Slip angle GPS engine</source>
        <translation>Si è verificato un errore durante l'avvio a freddo del motore GPS dell'angolo di deriva</translation>
    </message>
    <message id="IDS_CHECKALL">
        <source>Check All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="IDS_UNCHECKALL">
        <source>UnCheck All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message id="IDS_LOG">
        <source>Log to compact flash</source>
        <translation>Registra su scheda</translation>
    </message>
    <message id="IDS_SERIAL">
        <source>Send over serial</source>
        <translation>Invia sulla seriale</translation>
    </message>
    <message id="IDS_VEHICLEBAUDRATE">
        <source>Vehicle Baud Rate</source>
        <translation>Velocità bus veicolo</translation>
    </message>
    <message id="IDS_OPCONFIG">
        <source>Output Configure</source>
        <translation>Configura uscite</translation>
    </message>
    <message id="IDS_SETSMIFAIL">
        <source>Failed to write SMI value to EEPROM</source>
        <translation>Scrittura del valore SMI nella EEPROM non riuscita</translation>
    </message>
    <message id="IDS_GPSENGINE_SELECT">
        <source>Select GPS Engine</source>
        <translation>Seleziona motore GPS</translation>
    </message>
    <message id="IDS_GPSENGINE_GROUP">
        <source>GPS Engine</source>
        <translation>Motore GPS</translation>
    </message>
    <message id="IDS_GPSENGINE_1">
        <source>GPS 1</source>
        <translation>GPS 1</translation>
    </message>
    <message id="IDS_GPSENGINE_2">
        <source>GPS 2</source>
        <translation>GPS 2</translation>
    </message>
    <message id="IDS_BLANK">
        <source>Blank</source>
        <translation>Vuoto</translation>
    </message>
    <message id="IDS_DIST">
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message id="IDS_RUN_NUM">
        <source>Run num</source>
        <translation>N. prova</translation>
    </message>
    <message id="IDS_MFDD">
        <source>MFDD</source>
        <translation>MFDD</translation>
    </message>
    <message id="IDS_CORRDIST">
        <source>Corrtd dist</source>
        <translation>Dist corr</translation>
    </message>
    <message id="IDS_FILE_TIME">
        <source>File time</source>
        <translation>Ora file</translation>
    </message>
    <message id="IDS_TRIGGER_TIME">
        <source>Trigger Event Time</source>
        <translation>Ora trigger</translation>
    </message>
    <message id="IDS_MATHS_CHANNEL">
        <source>maths channel</source>
        <translation>canale mat</translation>
    </message>
    <message id="IDS_SAVE_RUN">
        <source>Save run</source>
        <translation>Salva prova</translation>
    </message>
    <message id="IDS_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Grafico prova</translation>
    </message>
    <message id="IDS_USEBOX">
        <source>Use box</source>
        <translation>Casella uso</translation>
    </message>
    <message id="IDS_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Vel. trigger</translation>
    </message>
    <message id="IDS_AVG_LONGACC">
        <source>Avg longacc</source>
        <translation>Acc long media</translation>
    </message>
    <message id="IDS_LINEDEVIATION">
        <source>Centre Line Deviation</source>
        <translation>Deviazione linea centrale</translation>
    </message>
    <message id="IDS_RELATIVEHEIGHT">
        <source>Relative Height</source>
        <translation>Altezza relativa</translation>
    </message>
    <message id="IDS_FILEDATE">
        <source>File Date</source>
        <translation>Data file</translation>
    </message>
    <message id="IDS_TIMESINCEMIDNIGHT">
        <source>Time since midnight</source>
        <translation>Tempo da mezzanotte</translation>
    </message>
    <message id="IDS_TESTNAME">
        <source>Test Name</source>
        <translation>Nome test</translation>
    </message>
    <message id="IDS_ELAPSEDDISTANCE">
        <source>Elapsed Distance</source>
        <translation>Distanza percorsa</translation>
    </message>
    <message id="IDS_VEL_QUALITY">
        <source>Speed Quality</source>
        <translation>Qualità velocità</translation>
    </message>
    <message id="IDS_G">
        <source>G</source>
        <translation>G</translation>
    </message>
    <message id="IDS_MS2">
        <source>m/s2</source>
        <translation>m/s2</translation>
    </message>
    <message id="IDS_FS2">
        <source>ft/s2</source>
        <translation>ft/s2</translation>
    </message>
    <message id="IDS_USE">
        <source>use</source>
        <translation>usa</translation>
    </message>
    <message id="IDS_AVGS">
        <source>(Avg-s)</source>
        <translation>(Med-i)</translation>
    </message>
    <message id="IDS_AVGB">
        <source>(Avg-b)</source>
        <translation>(Med-l)</translation>
    </message>
    <message id="IDS_MINB">
        <source>(Min-b)</source>
        <translation>(Min-l)</translation>
    </message>
    <message id="IDS_MAXB">
        <source>(Max-b)</source>
        <translation>(Max-l)</translation>
    </message>
    <message id="IDS_DELTA">
        <source>(Delta)</source>
        <translation>(Delta)</translation>
    </message>
    <message id="IDS_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_NOTDEFINED">
        <source>not defined</source>
        <translation>non definito</translation>
    </message>
    <message id="IDS_NEAREST">
        <source>nearest</source>
        <translation>più vicino</translation>
    </message>
    <message id="IDS_FROMTRIGGER">
        <source>from trigger</source>
        <translation>dal trigger</translation>
    </message>
    <message id="IDS_NOREPGEN">
        <source>File does not contain report generator settings</source>
        <translation>Il file non contiene impostazioni del generatore di report</translation>
    </message>
    <message id="IDS_BTF_FILTER">
        <source>Reprot Generator Batch Test File</source>
        <translation>File test batch del generatore di report</translation>
    </message>
    <message id="IDS_CVF_FILTER">
        <source>Corvantis Config File</source>
        <translation>File di configurazione Corvantis</translation>
    </message>
    <message id="IDS_DATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>I dati sono cambiati, continuando le modifiche andranno perse. Procedere?</translation>
    </message>
    <message id="IDS_BATCHRUN_SCANTIMEOUT">
        <source>The scan of %1 did not end within an hour. It is paused and the batch run stops here.</source>
        <translation>L&apos;analisi di %1 non è terminata entro un&apos;ora. È in pausa e l&apos;esecuzione batch si ferma qui.</translation>
    </message>
    <message id="IDS_NOBATCHTEST">
        <source>Please load a valid Batch Test File</source>
        <translation>Caricare un file di test batch valido</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNUNCHECKEDINFO">
        <source>Unable to deselect, please uncheck all subsequent tests first</source>
        <translation>Impossibile deselezionare, deselezionare prima tutti i test successivi</translation>
    </message>
    <message id="IDS_RG_BATCHSETUP">
        <source>Batch Test set-up</source>
        <translation>Configurazione test batch</translation>
    </message>
    <message id="IDS_CS_CAPTION">
        <source>Column Setup</source>
        <translation>Configurazione colonna</translation>
    </message>
    <message id="IDS_CS_COLUMNLABEL">
        <source>Column label</source>
        <translation>Etichetta colonna</translation>
    </message>
    <message id="IDS_CS_MULTIPLIER">
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message id="IDS_CS_OFFSET">
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message id="IDS_CS_STDDEV">
        <source>Standard Deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message id="IDS_CS_AVGSTART">
        <source>Average from start</source>
        <translation>Media dall'inizio</translation>
    </message>
    <message id="IDS_CS_AVGLINES">
        <source>Average between test lines</source>
        <translation>Media tra righe di test</translation>
    </message>
    <message id="IDS_CS_MIN">
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message id="IDS_CS_MAX">
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message id="IDS_CS_DELTA">
        <source>Delta between test lines</source>
        <translation>Delta tra righe di test</translation>
    </message>
    <message id="IDS_CS_COLAVG">
        <source>Show column average</source>
        <translation>Mostra media colonna</translation>
    </message>
    <message id="IDS_CS_MINLINES">
        <source>Minimum between test lines</source>
        <translation>Minimo tra righe di test</translation>
    </message>
    <message id="IDS_CS_MAXLINES">
        <source>Maximum between test lines</source>
        <translation>Massimo tra righe di test</translation>
    </message>
    <message id="IDS_CS_AUTOINSERT">
        <source>Auto Insert Text</source>
        <translation>Inserimento automatico testo</translation>
    </message>
    <message id="IDS_CS_TESTSTART">
        <source>Start of test</source>
        <translation>Inizio test</translation>
    </message>
    <message id="IDS_CS_TESTLINE">
        <source>Test Line</source>
        <translation>Riga di test</translation>
    </message>
    <message id="IDS_CS_TESTEND">
        <source>End of test</source>
        <translation>Fine test</translation>
    </message>
    <message id="IDS_CS_AUTOSAVENAME">
        <source>Use as filename for autosave</source>
        <translation>Usa come nome file per salvataggio automatico</translation>
    </message>
    <message id="IDS_CS_NOTANUMBER">
        <source>is not a valid floating point value</source>
        <translation>non è un valore numerico valido</translation>
    </message>
    <message id="IDS_MS_CAPTION">
        <source>Memory store</source>
        <translation>Memoria</translation>
    </message>
    <message id="IDS_MS_ASSIGNTO">
        <source>Assign to memory store</source>
        <translation>Assegna alla memoria</translation>
    </message>
    <message id="IDS_MS_NAME">
        <source>Name   </source>
        <translation>Nome   </translation>
    </message>
    <message id="IDS_MS_VALUE">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="IDS_MS_SETTINGS">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="IDS_MS_TESTEND">
        <source>End of Test</source>
        <translation>Fine test</translation>
    </message>
    <message id="IDS_MS_ALLLINES">
        <source>All Lines</source>
        <translation>Tutte le righe</translation>
    </message>
    <message id="IDS_MS_LINENUMBER">
        <source>Line Number</source>
        <translation>Numero riga</translation>
    </message>
    <message id="IDS_SI_CAPTION">
        <source>Select icon</source>
        <translation>Seleziona icona</translation>
    </message>
    <message id="IDS_PT_CAPTION">
        <source>Report Generator Pick Test</source>
        <translation>Generatore di report - scelta test</translation>
    </message>
    <message id="IDS_PT_LOAD">
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message id="IDS_PT_SELECTDIR">
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message id="IDS_BT_CAPTION">
        <source>Report Generator Batch Test Setup</source>
        <translation>Generatore di report - test batch</translation>
    </message>
    <message id="IDS_BT_LOAD">
        <source>Load Test</source>
        <translation>Carica test</translation>
    </message>
    <message id="IDS_BT_SAVE">
        <source>Save Test</source>
        <translation>Salva test</translation>
    </message>
    <message id="IDS_BT_ADD">
        <source>Add Test</source>
        <translation>Aggiungi test</translation>
    </message>
    <message id="IDS_BT_REMOVE">
        <source>Remove Test</source>
        <translation>Rimuovi test</translation>
    </message>
    <message id="IDS_BT_UP">
        <source>Move Test Up</source>
        <translation>Sposta test su</translation>
    </message>
    <message id="IDS_BT_DOWN">
        <source>Move Test Down</source>
        <translation>Sposta test giù</translation>
    </message>
    <message id="IDS_BT_REMOVEALL">
        <source>Remove All</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message id="IDS_BT_FILENAME">
        <source>Filename:</source>
        <translation>File:</translation>
    </message>
    <message id="IDS_TS_CAPTION">
        <source>Report Generator Setup</source>
        <translation>Configurazione generatore di report</translation>
    </message>
    <message id="IDS_TS_MENU">
        <source>Test Set-Up</source>
        <translation>Configurazione test</translation>
    </message>
    <message id="IDS_TS_LOAD">
        <source>Load Set-Up</source>
        <translation>Carica configurazione</translation>
    </message>
    <message id="IDS_TS_SAVE">
        <source>Save Set-Up</source>
        <translation>Salva configurazione</translation>
    </message>
    <message id="IDS_TS_STARTTAB">
        <source>Start Conditions</source>
        <translation>Condizioni di inizio</translation>
    </message>
    <message id="IDS_TS_ENDTAB">
        <source>End Conditions</source>
        <translation>Condizioni di fine</translation>
    </message>
    <message id="IDS_TS_LINETAB">
        <source>Line Conditions</source>
        <translation>Condizioni di riga</translation>
    </message>
    <message id="IDS_TS_OPTIONSTAB">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="IDS_TS_SC1TAB">
        <source>Speed Columns 1 - 10</source>
        <translation>Colonne velocità 1 - 10</translation>
    </message>
    <message id="IDS_TS_SC2TAB">
        <source>Speed Columns 11 - 20</source>
        <translation>Colonne velocità 11 - 20</translation>
    </message>
    <message id="IDS_TS_STARTHEADING">
        <source>The test will start when:-</source>
        <translation>Il test inizierà quando:-</translation>
    </message>
    <message id="IDS_TS_ENDHEADING">
        <source>The test will end when :-</source>
        <translation>Il test terminerà quando :-</translation>
    </message>
    <message id="IDS_TS_LINEHEADING">
        <source>A report line will be added when any of the following conditions apply :-</source>
        <translation>Una riga verrà aggiunta quando vale una delle seguenti condizioni :-</translation>
    </message>
    <message id="IDS_TS_SPEEDEQ">
        <source>Speed =</source>
        <translation>Velocità =</translation>
    </message>
    <message id="IDS_TS_SPEEDGE">
        <source>Speed &gt;=</source>
        <translation>Velocità &gt;=</translation>
    </message>
    <message id="IDS_TS_VELOCITYIS">
        <source>Velocity is</source>
        <translation>La velocità è</translation>
    </message>
    <message id="IDS_TS_INCREASING">
        <source>increasing</source>
        <translation>in aumento</translation>
    </message>
    <message id="IDS_TS_DECREASING">
        <source>decreasing</source>
        <translation>in diminuzione</translation>
    </message>
    <message id="IDS_TS_EITHER">
        <source>either</source>
        <translation>entrambe</translation>
    </message>
    <message id="IDS_TS_CROSSSTARTFINISH">
        <source>Cross start/finish line</source>
        <translation>Attraversa linea partenza/arrivo</translation>
    </message>
    <message id="IDS_TS_CROSSFINISH">
        <source>Cross finish line</source>
        <translation>Attraversa linea di arrivo</translation>
    </message>
    <message id="IDS_TS_IMMEDIATELY">
        <source>Immediately</source>
        <translation>Subito</translation>
    </message>
    <message id="IDS_TS_MATHS1GT">
        <source>Maths channel 1 &gt;</source>
        <translation>Canale mat 1 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS1LT">
        <source>Maths channel 1 &lt;</source>
        <translation>Canale mat 1 &lt;</translation>
    </message>
    <message id="IDS_TS_MATHS2GT">
        <source>Maths channel 2 &gt;</source>
        <translation>Canale mat 2 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS2LT">
        <source>Maths channel 2 &lt;</source>
        <translation>Canale mat 2 &lt;</translation>
    </message>
    <message id="IDS_TS_TRIGGER">
        <source>Brake trigger activated</source>
        <translation>Trigger freno attivato</translation>
    </message>
    <message id="IDS_TS_LESPEEDLT">
        <source>&lt;= Speed &lt;</source>
        <translation>&lt;= Velocità &lt;</translation>
    </message>
    <message id="IDS_TS_BEEPSTART">
        <source>Beep on test start</source>
        <translation>Bip a inizio test</translation>
    </message>
    <message id="IDS_TS_BEEPEND">
        <source>Beep on test end</source>
        <translation>Bip a fine test</translation>
    </message>
    <message id="IDS_TS_BEEPLINE">
        <source>Beep on test line</source>
        <translation>Bip a ogni riga</translation>
    </message>
    <message id="IDS_TS_DISTANCEGE">
        <source>Distance &gt;=</source>
        <translation>Distanza &gt;=</translation>
    </message>
    <message id="IDS_TS_TIMEGE">
        <source>Time elapsed &gt;=</source>
        <translation>Tempo trascorso &gt;=</translation>
    </message>
    <message id="IDS_TS_ENDOFACCEL">
        <source>End of acceleration</source>
        <translation>Fine accelerazione</translation>
    </message>
    <message id="IDS_TS_SPEED">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_TS_DISTANCE">
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message id="IDS_TS_TIME">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="IDS_TS_EVERY">
        <source>every</source>
        <translation>ogni</translation>
    </message>
    <message id="IDS_TS_OFFSET">
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message id="IDS_TS_LCROSSSTARTFINISH">
        <source>Cross Start/finish line</source>
        <translation>Attraversa linea partenza/arrivo</translation>
    </message>
    <message id="IDS_TS_LCROSSFINISH">
        <source>Cross Finish line</source>
        <translation>Attraversa linea di arrivo</translation>
    </message>
    <message id="IDS_TS_LCROSSSPLIT">
        <source>Cross Split line</source>
        <translation>Attraversa linea intermedia</translation>
    </message>
    <message id="IDS_TS_ADDITIONAL">
        <source>Additional lines will be added at the following speeds:-</source>
        <translation>Righe aggiuntive verranno aggiunte alle seguenti velocità:-</translation>
    </message>
    <message id="IDS_TS_MATHSCONDITIONS">
        <source>Maths Conditions</source>
        <translation>Condizioni matematiche</translation>
    </message>
    <message id="IDS_TS_ALLOWRESET">
        <source>Allow Reset</source>
        <translation>Consenti reset</translation>
    </message>
    <message id="IDS_TS_TESTING">
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_TS_CONTINUOUS">
        <source>Continuous Testing</source>
        <translation>Test continui</translation>
    </message>
    <message id="IDS_TS_REPEAT">
        <source>Repeat Test</source>
        <translation>Ripeti test</translation>
    </message>
    <message id="IDS_TS_AUTOSAVE">
        <source>Autosave data</source>
        <translation>Salvataggio automatico dati</translation>
    </message>
    <message id="IDS_TS_NEWFILE">
        <source>New file for each test</source>
        <translation>Nuovo file per ogni test</translation>
    </message>
    <message id="IDS_TS_RESETINDEX">
        <source>reset file index</source>
        <translation>azzera indice file</translation>
    </message>
    <message id="IDS_TS_TEXTFILE">
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message id="IDS_TS_HIDEFIRST">
        <source>Hide Start condition line (1st line of run)</source>
        <translation>Nascondi riga di inizio (1a riga della prova)</translation>
    </message>
    <message id="IDS_TS_HIDELAST">
        <source>Hide End condition line </source>
        <translation>Nascondi riga di fine </translation>
    </message>
    <message id="IDS_TS_WHENVMAX">
        <source>When VMax &lt; </source>
        <translation>Quando VMax &lt; </translation>
    </message>
    <message id="IDS_TS_HIDELINE">
        <source>Hide Line condition line </source>
        <translation>Nascondi righe di condizione </translation>
    </message>
    <message id="IDS_TS_NOLINE">
        <source>Don't leave a line between tests</source>
        <translation>Nessuna riga vuota tra i test</translation>
    </message>
    <message id="IDS_TS_HIDERESETS">
        <source>Hide test resets on over/under speed</source>
        <translation>Nascondi reset su sovra/sottovelocità</translation>
    </message>
    <message id="IDS_TS_DURINGTRIGGER">
        <source>Generate lines only during brake trigger</source>
        <translation>Righe solo durante il trigger freno</translation>
    </message>
    <message id="IDS_TS_MFDDSTART">
        <source>MFDD start (% of start speed)</source>
        <translation>Inizio MFDD (% della velocità iniziale)</translation>
    </message>
    <message id="IDS_TS_MFDDEND">
        <source>MFDD end (% of start speed)</source>
        <translation>Fine MFDD (% della velocità iniziale)</translation>
    </message>
    <message id="IDS_TS_MFDDSTARTSPEED">
        <source>MFDD start speed</source>
        <translation>Velocità inizio MFDD</translation>
    </message>
    <message id="IDS_TS_MFDDENDSPEED">
        <source>MFDD end speed</source>
        <translation>Velocità fine MFDD</translation>
    </message>
    <message id="IDS_TS_AUTOCORRECTED">
        <source>Auto corrected distance start speed</source>
        <translation>Velocità iniziale corretta automatica</translation>
    </message>
    <message id="IDS_TS_CORRECTEDSTART">
        <source>Corr'ctd dist start speed </source>
        <translation>Velocità iniziale dist corr </translation>
    </message>
    <message id="IDS_TS_SMOOTHING">
        <source>Accel smoothing level</source>
        <translation>Livello livellamento acc.</translation>
    </message>
    <message id="IDS_TS_ACCELUNITS">
        <source>Acceleration units</source>
        <translation>Unità di accelerazione</translation>
    </message>
    <message id="IDS_TS_TIMEFORMAT">
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="IDS_TS_SSS">
        <source>s.ss</source>
        <translation>s.ss</translation>
    </message>
    <message id="IDS_TS_MMSS">
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message id="IDS_TS_COMMENTS">
        <source>Comments section size</source>
        <translation>Dimensione sezione commenti</translation>
    </message>
    <message id="IDS_TS_ROWCOUNT">
        <source>Row count (100 - 15000)</source>
        <translation>Numero righe (100 - 15000)</translation>
    </message>
    <message id="IDS_TS_RESETQUERY">
        <source>The results grid will be cleared to apply the new layout. Continue?</source>
        <translation>La griglia dei risultati verrà svuotata per applicare il nuovo layout. Continuare?</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDSPEED">
        <source>speed to speed</source>
        <translation>velocità a velocità</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDDIST">
        <source>speed to dist</source>
        <translation>velocità a distanza</translation>
    </message>
    <message id="IDS_TS_SC_TRIGSPEED">
        <source>trig to speed</source>
        <translation>trigger a velocità</translation>
    </message>
    <message id="IDS_TS_SC_TRIGDIST">
        <source>trig to dist</source>
        <translation>trigger a distanza</translation>
    </message>
    <message id="IDS_TS_SC_DISTDIST">
        <source>dist to dist</source>
        <translation>distanza a distanza</translation>
    </message>
    <message id="IDS_TS_USE">
        <source>use</source>
        <translation>usa</translation>
    </message>
    <message id="IDS_TS_CHECKALL">
        <source>Check All</source>
        <translation>Seleziona tutti</translation>
    </message>
    <message id="IDS_TS_UNCHECKALL">
        <source>Uncheck All</source>
        <translation>Deseleziona tutti</translation>
    </message>
    <message id="IDS_TS_AUTOGENERATE">
        <source>Auto Generate</source>
        <translation>Genera automaticamente</translation>
    </message>
    <message id="IDS_TS_AG_TYPE">
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message id="IDS_TS_AG_START">
        <source>start value</source>
        <translation>valore iniziale</translation>
    </message>
    <message id="IDS_TS_AG_END">
        <source>end value</source>
        <translation>valore finale</translation>
    </message>
    <message id="IDS_TS_AG_INC">
        <source>increments</source>
        <translation>incrementi</translation>
    </message>
    <message id="IDS_TS_AG_ZEROINC">
        <source>The increment must be greater than 0.</source>
        <translation>L'incremento deve essere maggiore di 0.</translation>
    </message>
    <message id="IDS_DEFAULTTESTERROR">
        <source>An error occurred whilst loading test settings</source>
        <translation>Si è verificato un errore durante il caricamento delle impostazioni del test</translation>
    </message>
    <message id="IDS_SAVECONFIG">
        <source>Save Configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message id="IDS_LOADCONFIG">
        <source>Load Configuration</source>
        <translation>Carica configurazione</translation>
    </message>
    <message id="IDS_CANTLOADREPGEN">
        <source>Cannot load report generator settings</source>
        <translation>Impossibile caricare le impostazioni del generatore di report</translation>
    </message>
    <message id="IDS_CANTLOADLAYOUT">
        <source>Cannot load screen layout settings</source>
        <translation>Impossibile caricare la disposizione dello schermo</translation>
    </message>
    <message id="IDS_CANTLOADCHANNEL">
        <source>Cannot load channel / axis settings</source>
        <translation>Impossibile caricare le impostazioni di canali / assi</translation>
    </message>
    <message id="IDS_CANTLOADADVANCED">
        <source>Cannot load advanced graph settings</source>
        <translation>Impossibile caricare le impostazioni avanzate del grafico</translation>
    </message>
    <message id="IDS_CANTLOADZAVO">
        <source>Cannot load ZAVO settings</source>
        <translation>Impossibile caricare le impostazioni ZAVO</translation>
    </message>
    <message id="IDS_FORMAT_NOTRECOGNISED">
        <source>Format of saved data is not recognised</source>
        <translation>Il formato dei dati salvati non è riconosciuto</translation>
    </message>
    <message id="IDS_PLEASEUPGTRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Aggiornare la versione di ZAVO Tools</translation>
    </message>
    <message id="IDS_CONFIG_BADLINE">
        <source>Line %1 (%2) of %3 could not be read. Nothing of its section was applied.</source>
        <translation>Impossibile leggere la riga %1 (%2) di %3. Nulla della sua sezione è stato applicato.</translation>
    </message>
    <message id="IDS_CONFIG_EMPTYFILE">
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message id="IDS_CONFIG_NOVERSIONLINE">
        <source>Its first line, "%1", is not the version line a configuration file begins with, such as "%2".</source>
        <translation>La sua prima riga, "%1", non è la riga di versione con cui inizia un file di configurazione, ad esempio "%2".</translation>
    </message>
    <message id="IDS_CONFIG_FILTER">
        <source>Corvantis Config File</source>
        <translation>File di configurazione Corvantis</translation>
    </message>
    <message id="IDS_CFG_SCREENLAYOUT">
        <source>Screen Layout</source>
        <translation>Disposizione dello schermo</translation>
    </message>
    <message id="IDS_CFG_CHANNELAXIS">
        <source>Channel / Axis Set-up</source>
        <translation>Impostazione canali / assi</translation>
    </message>
    <message id="IDS_CFG_ADVANCEDGRAPH">
        <source>Advanced Graph Settings</source>
        <translation>Impostazioni avanzate del grafico</translation>
    </message>
    <message id="IDS_CFG_GRAPHRUNS">
        <source>Graph Runs</source>
        <translation>Prove del grafico</translation>
    </message>
    <message id="IDS_CFG_REPGEN">
        <source>Report Generator</source>
        <translation>Generatore di report</translation>
    </message>
    <message id="IDS_CFG_ZAVO">
        <source>ZAVO Settings</source>
        <translation>Impostazioni ZAVO</translation>
    </message>
    <message id="IDS_CFG_SAVE">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="IDS_CFG_LOADFILE">
        <source>Load File</source>
        <translation>Carica file</translation>
    </message>
    <message id="IDS_CFG_APPLY">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="IDS_CFG_EXIT">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="IDS_CANCALC_CAPTION">
        <source>CAN Baud Rate Calculator</source>
        <translation>Calcolatore baud rate CAN</translation>
    </message>
    <message id="IDS_CANCALC_CALCULATE">
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message id="IDS_CANCALC_FREQUENCY">
        <source>Required Frequency (kbit/sec)</source>
        <translation>Frequenza richiesta (kbit/s)</translation>
    </message>
    <message id="IDS_CANCALC_TOLERANCE">
        <source>Tolerance %</source>
        <translation>Tolleranza %</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLES">
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message id="IDS_CANCALC_SELECT">
        <source>To select a baud rate double click on grid row</source>
        <translation>Per scegliere un baud rate fare doppio clic su una riga della tabella</translation>
    </message>
    <message id="IDS_CANCALC_BITRATE">
        <source>Bit Rate</source>
        <translation>Bit rate</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLEPOINT">
        <source>Sample Point</source>
        <translation>Punto di campionamento</translation>
    </message>
    <message id="IDS_CANCALC_BAUDSET">
        <source>Baud Rate set</source>
        <translation>Baud rate impostato</translation>
    </message>
    <message id="IDS_INTAD_NAME">
        <source>Name :</source>
        <translation>Nome :</translation>
    </message>
    <message id="IDS_INTAD_UNITS">
        <source>Units :</source>
        <translation>Unità :</translation>
    </message>
    <message id="IDS_INTAD_SCALE">
        <source>Scale :</source>
        <translation>Scala :</translation>
    </message>
    <message id="IDS_INTAD_OFFSET">
        <source>Offset :</source>
        <translation>Offset :</translation>
    </message>
    <message id="IDS_INTAD_LIVEDATA">
        <source>Live Data :</source>
        <translation>Dati in tempo reale :</translation>
    </message>
    <message id="IDS_INTAD_MAGNIFY">
        <source>Magnify Live Data</source>
        <translation>Ingrandisci dati in tempo reale</translation>
    </message>
    <message id="IDS_INTAD_CLOSING">
        <source>Closing - Please Wait</source>
        <translation>Chiusura - Attendere prego</translation>
    </message>
    <message id="IDS_INTAD_NOTANUMBER">
        <source>'%1' is not a valid number</source>
        <translation>'%1' non è un numero valido</translation>
    </message>
    <message id="IDS_INTADCAL_CAPTION">
        <source>Internal A/D Calibration Results</source>
        <translation>Risultati della calibrazione A/D interna</translation>
    </message>
    <message id="IDS_PRODTEST_INVALIDINI">
        <source>Invalid Production Test.ini file</source>
        <translation>File Production Test.ini non valido</translation>
    </message>
    <message id="IDS_PRODTEST_NOSECTION">
        <source>Unable to locate %1 section</source>
        <translation>Impossibile trovare la sezione %1</translation>
    </message>
    <message id="IDS_PRODTEST_SECTIONEMPTY">
        <source> section contains no data</source>
        <translation> : la sezione non contiene dati</translation>
    </message>
    <message id="IDS_PRODTEST_NODATAFOR">
        <source> section contains no data for </source>
        <translation> : la sezione non contiene dati per </translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXUNIT">
        <source> contains no index for UNIT</source>
        <translation> non contiene la colonna UNIT</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXVALUES">
        <source> contains no index for VALUES</source>
        <translation> non contiene la colonna VALUES</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXTOLERANCE">
        <source> contains no index for TOLERANCE</source>
        <translation> non contiene la colonna TOLERANCE</translation>
    </message>
    <message id="IDS_PRODTEST_BADTOLERANCE">
        <source> TOLERANCE of this unit is not a number</source>
        <translation> : la TOLERANCE di questa unità non è un numero</translation>
    </message>
    <message id="IDS_PRODTEST_CAPTION">
        <source>Production Test</source>
        <translation>Test di produzione</translation>
    </message>
    <message id="IDS_PRODTEST_NOINI">
        <source>Unable to locate Production Test.ini file</source>
        <translation>Impossibile trovare il file Production Test.ini</translation>
    </message>
    <message id="IDS_PRODTEST_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_PRODTEST_STOP">
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message id="IDS_PRODTEST_METERS">
        <source>Meters</source>
        <translation>Strumenti</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE">
        <source>Analogue</source>
        <translation>Analogico</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL">
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analogico 1</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analogico 2</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL1">
        <source>Digital 1</source>
        <translation>Digitale 1</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL2">
        <source>Digital 2</source>
        <translation>Digitale 2</translation>
    </message>
    <message id="IDS_PRODTEST_IDEAL">
        <source>Ideal</source>
        <translation>Ideale</translation>
    </message>
    <message id="IDS_PRODTEST_TOLERANCE">
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message id="IDS_PRODTEST_ACTUAL">
        <source>Actual</source>
        <translation>Effettivo</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEANALOGUE">
        <source>Please select Analogue Meter</source>
        <translation>Selezionare lo strumento analogico</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEDIGITAL">
        <source>Please select Digital Meter</source>
        <translation>Selezionare lo strumento digitale</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUEIS">
        <source>Analogue meter is </source>
        <translation>Lo strumento analogico è </translation>
    </message>
    <message id="IDS_PRODTEST_DIGITALIS">
        <source>Digital meter is </source>
        <translation>Lo strumento digitale è </translation>
    </message>
    <message id="IDS_PRODTEST_ISCORRECT">
        <source>is this correct?</source>
        <translation>è corretto?</translation>
    </message>
    <message id="IDS_PRODTEST_PREPAREFAIL">
        <source>Unable to set default value for PPR and velocity</source>
        <translation>Impossibile impostare i valori predefiniti di impulsi e velocità</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTING">
        <source>Aborting test</source>
        <translation>Test interrotto</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTINGLC">
        <source>aborting test</source>
        <translation>test interrotto</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUEOUT">
        <source>Connect ANALOGUE meter to OUT %1 then press OK</source>
        <translation>Collegare lo strumento ANALOGICO a OUT %1 e premere OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUE2G">
        <source>Connect ANALOGUE meter to ANALOGUE output then press OK</source>
        <translation>Collegare lo strumento ANALOGICO all'uscita ANALOGICA e premere OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITALOUT">
        <source>Connect DIGITAL meter to OUT %1 then press OK</source>
        <translation>Collegare lo strumento DIGITALE a OUT %1 e premere OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITAL2G">
        <source>Connect DIGITAL meter to DIGITAL output then press OK</source>
        <translation>Collegare lo strumento DIGITALE all'uscita DIGITALE e premere OK</translation>
    </message>
    <message id="IDS_PRODTEST_SETANALOGUEFAIL">
        <source>Unable to set Analogue Ouptut %1 to %2</source>
        <translation>Impossibile impostare l'uscita analogica %1 a %2</translation>
    </message>
    <message id="IDS_PRODTEST_SETDIGITALFAIL">
        <source>Unable to set Digital Ouptut to %1</source>
        <translation>Impossibile impostare l'uscita digitale a %1</translation>
    </message>
    <message id="IDS_PRODTEST_NOMETER">
        <source>No comms with TTi1906. Please check comm port and connections</source>
        <translation>Nessuna comunicazione con il TTi1906. Controllare porta e collegamenti</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERREADING">
        <source>Enter Digital meter reading</source>
        <translation>Inserire la lettura dello strumento digitale</translation>
    </message>
    <message id="IDS_PRODTEST_FAILED">
        <source>Calibration FAILED</source>
        <translation>Calibrazione FALLITA</translation>
    </message>
    <message id="IDS_PRODTEST_NODIR">
        <source>Unable to create directory - %1</source>
        <translation>Impossibile creare la cartella - %1</translation>
    </message>
    <message id="IDS_PRODTEST_CANNOTSAVE">
        <source>Cannot save calibration data</source>
        <translation>Impossibile salvare i dati di calibrazione</translation>
    </message>
    <message id="IDS_PRODTEST_EXISTS">
        <source>Calibration data for this unit already exists</source>
        <translation>Esistono già dati di calibrazione per questa unità</translation>
    </message>
    <message id="IDS_PRODTEST_OVERWRITE">
        <source>Do you want to overwrite it?</source>
        <translation>Sovrascriverli?</translation>
    </message>
    <message id="IDS_PRODTEST_SAVECAPTION">
        <source>Save Calibration results</source>
        <translation>Salva risultati di calibrazione</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERFILENAME">
        <source>Enter filename</source>
        <translation>Inserire il nome del file</translation>
    </message>
    <message id="IDS_PRODTEST_SAVED">
        <source>Calibration Results saved</source>
        <translation>Risultati di calibrazione salvati</translation>
    </message>
    <message id="IDS_PRODTEST_NOTSAVED">
        <source>Calibration results not saved</source>
        <translation>Risultati di calibrazione non salvati</translation>
    </message>
    <message id="IDS_PRODTEST_STOPPED">
        <source>Production test stopped</source>
        <translation>Test di produzione interrotto</translation>
    </message>
    <message id="IDS_SETUP_CHANNELS">
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message id="IDS_SETUP_LOGGING">
        <source>Logging</source>
        <translation>Registrazione</translation>
    </message>
    <message id="IDS_SETUP_CAN">
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message id="IDS_SETUP_GPS">
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message id="IDS_SETUP_INFO">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="IDS_CLOSESETUP">
        <source>Close Set-Up</source>
        <translation>Chiudi configurazione</translation>
    </message>
    <message id="IDS_HEALTHCHECK">
        <source>Health Check</source>
        <translation>Controllo stato</translation>
    </message>
    <message id="IDS_SYNCHRONISE">
        <source>Synchronise</source>
        <translation>Sincronizza</translation>
    </message>
    <message id="IDS_ZAVOINFO_GROUP">
        <source>ZAVO Info</source>
        <translation>Info ZAVO</translation>
    </message>
    <message id="IDS_GPSINFO_GROUP">
        <source>GPS Info</source>
        <translation>Info GPS</translation>
    </message>
    <message id="IDS_PERFORM_COLDSTART">
        <source>Please perform GPS cold start</source>
        <translation>Eseguire un avvio a freddo del GPS</translation>
    </message>
    <message id="IDS_INFO_SERIALNUMBER">
        <source>Serial number :</source>
        <translation>Numero di serie :</translation>
    </message>
    <message id="IDS_INFO_REVISION">
        <source>Revision :</source>
        <translation>Revisione :</translation>
    </message>
    <message id="IDS_INFO_HARDWARE_REVISION">
        <source>Hardware Revision :</source>
        <translation>Revisione hardware :</translation>
    </message>
    <message id="IDS_POWERSUPPLY">
        <source>Power Supply :</source>
        <translation>Alimentazione :</translation>
    </message>
    <message id="IDS_VOLTS">
        <source>volts</source>
        <translation>volt</translation>
    </message>
    <message id="IDS_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Tensione batteria interna :</translation>
    </message>
    <message id="IDS_STDGRID_SATS">
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message id="IDS_STDGRID_TIME">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="IDS_STDGRID_LAT">
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message id="IDS_STDGRID_LONG">
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message id="IDS_STDGRID_VELOCITY">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_STDGRID_HEADING">
        <source>Heading</source>
        <translation>Direzione</translation>
    </message>
    <message id="IDS_STDGRID_HEIGHT">
        <source>Height</source>
        <translation>Altitudine</translation>
    </message>
    <message id="IDS_STDGRID_TRIGTIME">
        <source>Trigger Event Time</source>
        <translation>Ora evento di trigger</translation>
    </message>
    <message id="IDS_STDGRID_ZVEL">
        <source>Vertical Speed</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC">
        <source>GPS Longac</source>
        <translation>Acc. long. GPS</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC2">
        <source>GPS Longacc</source>
        <translation>Accel. long. GPS</translation>
    </message>
    <message id="IDS_STDGRID_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>Accel. lat. GPS</translation>
    </message>
    <message id="IDS_STDGRID_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Satelliti Glonass</translation>
    </message>
    <message id="IDS_STDGRID_GPSSATS">
        <source>GPS Satellites</source>
        <translation>Satelliti GPS</translation>
    </message>
    <message id="IDS_STDGRID_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Qualità velocità</translation>
    </message>
    <message id="IDS_STDGRID_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Tipo di soluzione</translation>
    </message>
    <message id="IDS_KINDTAB_VCI">
        <source>VCI Modules</source>
        <translation>Moduli VCI</translation>
    </message>
    <message id="IDS_KINDTAB_ADC42">
        <source>ADC42 Modules</source>
        <translation>Moduli ADC42</translation>
    </message>
    <message id="IDS_KINDTAB_ADC43">
        <source>ADC43 Modules</source>
        <translation>Moduli ADC43</translation>
    </message>
    <message id="IDS_KINDTAB_HVADC43">
        <source>HV ADC43 Modules</source>
        <translation>Moduli HV ADC43</translation>
    </message>
    <message id="IDS_KINDTAB_TCQ8">
        <source>TCQ8 Modules</source>
        <translation>Moduli TCQ8</translation>
    </message>
    <message id="IDS_KINDTAB_FIM">
        <source>FIM Modules</source>
        <translation>Moduli FIM</translation>
    </message>
    <message id="IDS_KINDTAB_YAWSENSOR">
        <source>Yaw Sensor Modules</source>
        <translation>Moduli sensore di imbardata</translation>
    </message>
    <message id="IDS_KINDTAB_IMU">
        <source>3 Axis Modules</source>
        <translation>Moduli a 3 assi</translation>
    </message>
    <message id="IDS_KINDTAB_MFD">
        <source>Multi Function Display</source>
        <translation>Display multifunzione</translation>
    </message>
    <message id="IDS_KINDTAB_YAW42">
        <source>Yaw42 Modules</source>
        <translation>Moduli Yaw42</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPANGLE">
        <source>Slip Angle Modules</source>
        <translation>Moduli angolo di deriva</translation>
    </message>
    <message id="IDS_KINDTAB_FILEMANAGER">
        <source>File Manager Modules</source>
        <translation>Moduli gestione file</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPSENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Sensore angolo di deriva</translation>
    </message>
    <message id="IDS_KINDTAB_INPUT">
        <source>Input Modules</source>
        <translation>Moduli di ingresso</translation>
    </message>
    <message id="IDS_KINDTAB_INTERNALSLIP">
        <source>Internal Slip Module</source>
        <translation>Modulo deriva interno</translation>
    </message>
    <message id="IDS_KINDTAB_ZV20RN">
        <source>ZV20RN</source>
        <translation>ZV20RN</translation>
    </message>
    <message id="IDS_KINDTAB_ZV20RNPYR">
        <source>ZV20RN3</source>
        <translation>ZV20RN3</translation>
    </message>
    <message id="IDS_KINDTAB_VEHICLESEPARATION">
        <source>Vehicle Separation</source>
        <translation>Separazione veicoli</translation>
    </message>
    <message id="IDS_KINDTAB_UNKNOWN">
        <source>Unknown Modules</source>
        <translation>Moduli sconosciuti</translation>
    </message>
    <message id="IDS_KINDTAB_NOTFOUND">
        <source>Modules Not Found</source>
        <translation>Moduli non trovati</translation>
    </message>
    <message id="IDS_KINDTAB_STANDARD">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="IDS_RESULTS_EMAIL">
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message id="IDS_RESULTS_PRINT">
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message id="IDS_RESULTS_CLOSE">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="IDS_CLOSECANERR">
        <source>Processor loading exceeds 100%</source>
        <translation>Il carico del processore supera il 100%</translation>
    </message>
    <message id="IDS_CLOSECANERR1">
        <source>this could result in data being logged incorrectly</source>
        <translation>i dati potrebbero essere registrati in modo errato</translation>
    </message>
    <message id="IDS_CLOSECANERR3">
        <source>If you need to log more CAN channels please disable Kalman Filter</source>
        <translation>Per registrare più canali CAN disattivare il filtro di Kalman</translation>
    </message>
    <message id="IDS_CLOSECANERR4">
        <source>Kalman filter settings can be found on the Setup -&gt; GPS tabsheet</source>
        <translation>Le impostazioni del filtro di Kalman si trovano in Configurazione -&gt; scheda GPS</translation>
    </message>
    <message id="IDS_RAMTEST_WARNING">
        <source>About to perform RAM test.  This will destroy any data saved in the internal RAM, </source>
        <translation>Sta per iniziare il test della RAM.  Tutti i dati salvati nella RAM interna andranno persi, </translation>
    </message>
    <message id="IDS_45SECONDS">
        <source>and will take approximately 45 seconds to complete.</source>
        <translation>e il test durerà circa 45 secondi.</translation>
    </message>
    <message id="IDS_CONTINUE">
        <source>Continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message id="IDS_INCORRECT_CFFORMAT_NEW">
        <source>This compact flash card has been formatted by Microsoft Windows.  This can result in slower operation and possible loss of data when logging from 12 or more channels.  To improve performance please re-format the card using the 'Format Compact Flash' utility found in the Tools menu</source>
        <translation>Questa scheda compact flash è stata formattata da Microsoft Windows.  Ciò può rallentare il funzionamento e causare la perdita di dati registrando 12 o più canali.  Per migliorare le prestazioni riformattare la scheda con l'utilità 'Format Compact Flash' del menu Strumenti</translation>
    </message>
    <message id="IDS_TIMEDATE_GROUP">
        <source>Time / Date</source>
        <translation>Ora / Data</translation>
    </message>
    <message id="IDS_PCTIMEDATE">
        <source>PC Date / Time :</source>
        <translation>Data / ora PC :</translation>
    </message>
    <message id="IDS_ZAVOTIMEDATE">
        <source>ZAVO Date / Time :</source>
        <translation>Data / ora ZAVO :</translation>
    </message>
    <message id="IDS_WRITEBACK_BACKTOFORM">
        <source>Retry writes again, Cancel goes back to the set-up window with your changes, Abort gives the logger back without them.</source>
        <translation>Riprova scrive di nuovo, Annulla torna alla finestra di configurazione con le modifiche, Interrompi restituisce il registratore senza di esse.</translation>
    </message>
    <message id="IDS_HC_BYTESPERSECTOR">
        <source>bytes per sector</source>
        <translation>byte per settore</translation>
    </message>
    <message id="IDS_HC_BUFFERSIZE">
        <source>buffer size =</source>
        <translation>dimensione buffer =</translation>
    </message>
    <message id="IDS_HC_BPBADDRESS">
        <source>BPB Address =</source>
        <translation>Indirizzo BPB =</translation>
    </message>
    <message id="IDS_HC_ROOTSECTORS">
        <source>Root directory sectors</source>
        <translation>settori della directory radice</translation>
    </message>
    <message id="IDS_HC_ROOTSECTOR">
        <source>Root directory sector =</source>
        <translation>Settore della directory radice =</translation>
    </message>
    <message id="IDS_HC_FIRSTDATA">
        <source>First data sector =</source>
        <translation>Primo settore dati =</translation>
    </message>
    <message id="IDS_HC_PERCLUSTER">
        <source>BPB sectors per cluster</source>
        <translation>settori BPB per cluster</translation>
    </message>
    <message id="IDS_HC_DATASECTORS">
        <source>Data sectors</source>
        <translation>settori dati</translation>
    </message>
    <message id="IDS_HC_CLUSTERS">
        <source>clusters</source>
        <translation>cluster</translation>
    </message>
    <message id="IDS_HC_MBYTES">
        <source>Mbytes</source>
        <translation>MB</translation>
    </message>
    <message id="IDS_HC_FATLOCATIONS">
        <source>FAT Locations</source>
        <translation>posizioni FAT</translation>
    </message>
    <message id="IDS_HC_UNKNOWNFAT">
        <source>Unknown FAT Locations</source>
        <translation>Posizioni FAT sconosciute</translation>
    </message>
    <message id="IDS_HC_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>Nessuna risposta dal ZAVO</translation>
    </message>
    <message id="IDS_HC_INCORRECT">
        <source>Incorrect response from ZAVO</source>
        <translation>Risposta errata dal ZAVO</translation>
    </message>
    <message id="IDS_HC_RAMPASS">
        <source>RAM passes test</source>
        <translation>Test RAM superato</translation>
    </message>
    <message id="IDS_HC_RAMFAIL">
        <source>RAM test failure</source>
        <translation>Test RAM non superato</translation>
    </message>
    <message id="IDS_HC_RAMNOTTESTED">
        <source>RAM Not Tested</source>
        <translation>RAM non testata</translation>
    </message>
    <message id="IDS_HC_OS">
        <source>Operating System :</source>
        <translation>Sistema operativo :</translation>
    </message>
    <message id="IDS_HC_CPU">
        <source>Processor Speed (Approx) :</source>
        <translation>Velocità processore (circa) :</translation>
    </message>
    <message id="IDS_HC_TINDRELINFO">
        <source>Tindrel Info :</source>
        <translation>Info Tindrel :</translation>
    </message>
    <message id="IDS_HC_ZAVOINFO">
        <source>ZAVO Info :</source>
        <translation>Info ZAVO :</translation>
    </message>
    <message id="IDS_HC_SOFTWARE">
        <source>Software Version :-</source>
        <translation>Versione software :-</translation>
    </message>
    <message id="IDS_HC_REVISION">
        <source>Revision :</source>
        <translation>Revisione :</translation>
    </message>
    <message id="IDS_HC_SERIAL">
        <source>Serial number :</source>
        <translation>Numero di serie :</translation>
    </message>
    <message id="IDS_HC_SUPPLY">
        <source>Power Supply :</source>
        <translation>Alimentazione :</translation>
    </message>
    <message id="IDS_HC_GPSINFO">
        <source>GPS Info :</source>
        <translation>Info GPS :</translation>
    </message>
    <message id="IDS_HC_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Tensione batteria interna :</translation>
    </message>
    <message id="IDS_HC_CFINFO">
        <source>CF Info :</source>
        <translation>Info CF :</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG">
        <source>In order to correctly load output configure settings</source>
        <translation>Per caricare correttamente le impostazioni di configurazione delle uscite</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG2">
        <source>please open output configure and reload file</source>
        <translation>aprire la configurazione delle uscite e ricaricare il file</translation>
    </message>
    <message id="IDS_CLEARRAM">
        <source>Clearing RAM</source>
        <translation>Cancellazione RAM</translation>
    </message>
    <message id="IDS_CLEARRAMQUERY">
        <source>Are you sure you want to clear the RAM ?</source>
        <translation>Cancellare davvero la RAM ?</translation>
    </message>
    <message id="IDS_LOGSETTINGS_CHANGED">
        <source>Log settings have changed</source>
        <translation>Le impostazioni di registrazione sono cambiate</translation>
    </message>
    <message id="IDS_RAMCLEAR">
        <source>RAM needs to be cleared</source>
        <translation>La RAM deve essere cancellata</translation>
    </message>
    <message id="IDS_DOWNLOADFIRST">
        <source>Do you wish to download first?</source>
        <translation>Scaricare prima i dati?</translation>
    </message>
    <message id="IDS_RAMCLEAROK">
        <source>Ram Clear OK</source>
        <translation>RAM cancellata</translation>
    </message>
    <message id="IDS_RAMCLEARERR">
        <source>Ram clear failure</source>
        <translation>Cancellazione RAM non riuscita</translation>
    </message>
    <message id="IDS_RAMLENGTHERR">
        <source>Bad response to read length of logging memory</source>
        <translation>Risposta errata alla lettura della lunghezza della memoria di registrazione</translation>
    </message>
    <message id="IDS_RAMEMPTY">
        <source>The logging memory is empty: there is nothing to download.</source>
        <translation>La memoria di registrazione è vuota: non c'è nulla da scaricare.</translation>
    </message>
    <message id="IDS_DOWNLOADRAM">
        <source>Reading RAM data from ZAVO</source>
        <translation>Lettura dei dati RAM dallo ZAVO</translation>
    </message>
    <message id="IDS_ASMDOWNLOADRAM">
        <source>Reading RAM data from Tindrel</source>
        <translation>Lettura dei dati RAM dal Tindrel</translation>
    </message>
    <message id="IDS_DOWNLOADERR">
        <source>Timeout on ZAVO download</source>
        <translation>Timeout nello scaricamento dallo ZAVO</translation>
    </message>
    <message id="IDS_ASMDOWNLOADERR">
        <source>Timeout on Tindrel download</source>
        <translation>Timeout nello scaricamento dal Tindrel</translation>
    </message>
    <message id="IDS_CREATEDATAFILE">
        <source>Creating data file</source>
        <translation>Creazione del file dati</translation>
    </message>
    <message id="IDS_CLEARRAM_ITEM">
        <source>Clear RAM</source>
        <translation>Cancella RAM</translation>
    </message>
    <message id="IDS_DOWNLOAD_ITEM">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="IDS_LOGRATEGROUP">
        <source>Compact Flash Log Rate</source>
        <translation>Frequenza di registrazione Compact Flash</translation>
    </message>
    <message id="IDS_LOGRATEHERTZ">
        <source>Log Rate (Hertz)</source>
        <translation>Frequenza (Hertz)</translation>
    </message>
    <message id="IDS_STOPLOGDELAYGROUP">
        <source>Stop Logging Delay</source>
        <translation>Ritardo di fine registrazione</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVING">
        <source>Log Only When Moving</source>
        <translation>Registra solo in movimento</translation>
    </message>
    <message id="IDS_STOPDELAY_0">
        <source>0 seconds</source>
        <translation>0 secondi</translation>
    </message>
    <message id="IDS_STOPDELAY_1">
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message id="IDS_STOPDELAY_2">
        <source>2 seconds</source>
        <translation>2 secondi</translation>
    </message>
    <message id="IDS_STOPDELAY_5">
        <source>5 seconds</source>
        <translation>5 secondi</translation>
    </message>
    <message id="IDS_STOPDELAY_10">
        <source>10 seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message id="IDS_1MBIT">
        <source>1 MBit</source>
        <translation>1 MBit</translation>
    </message>
    <message id="IDS_500KBIT">
        <source>500 KBit</source>
        <translation>500 KBit</translation>
    </message>
    <message id="IDS_250KBIT">
        <source>250 KBit</source>
        <translation>250 KBit</translation>
    </message>
    <message id="IDS_125KBIT">
        <source>125 KBit</source>
        <translation>125 KBit</translation>
    </message>
    <message id="IDS_OTHER">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="IDS_RESCAN">
        <source>ReScan</source>
        <translation>Nuova ricerca</translation>
    </message>
    <message id="IDS_DELETESETTINGS">
        <source>Delete Settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message id="IDS_CANTERMINATION">
        <source>CAN Termination</source>
        <translation>Terminazione CAN</translation>
    </message>
    <message id="IDS_CANBUSOPERATION">
        <source>CAN Bus Operation</source>
        <translation>Funzionamento bus CAN</translation>
    </message>
    <message id="IDS_CANBUS_INTERNALITEM">
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNALITEM">
        <source>External</source>
        <translation>Esterno</translation>
    </message>
    <message id="IDS_CANBUS_INTERNAL">
        <source>ZAVO receives and transmits CAN, for use with external ZAVO modules</source>
        <translation>Lo ZAVO riceve e trasmette CAN, per moduli ZAVO esterni</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNAL">
        <source>ZAVO transmits CAN only</source>
        <translation>Lo ZAVO trasmette solo CAN</translation>
    </message>
    <message id="IDS_CORVANTISBUS">
        <source>Corvantis Bus</source>
        <translation>Bus Corvantis</translation>
    </message>
    <message id="IDS_CLICKTOCHANGE">
        <source>Click to change</source>
        <translation>Fare clic per cambiare</translation>
    </message>
    <message id="IDS_DELETECAN">
        <source>Deleting CAN settings</source>
        <translation>Eliminazione impostazioni CAN</translation>
    </message>
    <message id="IDS_DELETECANERROR">
        <source>An error ocurred whilst deleting CAN settings</source>
        <translation>Errore durante l'eliminazione delle impostazioni CAN</translation>
    </message>
    <message id="IDS_SPEEDSENSORSETUP">
        <source>Speed Sensor Set-up</source>
        <translation>Configurazione sensore di velocità</translation>
    </message>
    <message id="IDS_DISABLEKALMAN">
        <source>Disabling Kalman Filter</source>
        <translation>Disattivazione filtro di Kalman</translation>
    </message>
    <message id="IDS_ENABLEKALMAN">
        <source>Enabling Kalman Filter</source>
        <translation>Attivazione filtro di Kalman</translation>
    </message>
    <message id="IDS_KALMANENABLE_ITEM">
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message id="IDS_KALMANDISABLE_ITEM">
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message id="IDS_KALMANDGPS_WARNING">
        <source>Warning:- Enabling Kalman filter whilst DGPS is enabled can cause erroneous data.  To overcome this DGPS will be temporarily disabled.  Do you wish to proceed </source>
        <translation>Attenzione:- attivare il filtro di Kalman con il DGPS attivo può produrre dati errati.  Per evitarlo il DGPS sarà disattivato temporaneamente.  Continuare </translation>
    </message>
    <message id="IDS_GPS_UPGRADE">
        <source>Please note there is a firmware upgrade available for the gps engine which will overcome this problem, please contact Corvantis for support.</source>
        <translation>È disponibile un aggiornamento firmware del ricevitore GPS che risolve il problema, contattare Corvantis.</translation>
    </message>
    <message id="IDS_APPLYINGPLEASEWAIT">
        <source>Applying Changes - Please Wait</source>
        <translation>Applicazione delle modifiche - Attendere prego</translation>
    </message>
    <message id="IDS_CLOSINGPLEASEWAIT">
        <source>Closing - Please Wait</source>
        <translation>Chiusura - Attendere prego</translation>
    </message>
    <message id="IDS_CELSIUS">
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message id="IDS_FAHRENHEIT">
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message id="IDS_KELVIN">
        <source>°K</source>
        <translation>°K</translation>
    </message>
    <message id="IDS_FREQUENCY">
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message id="IDS_PULSECOUNT">
        <source>Pulse Count</source>
        <translation>Conteggio impulsi</translation>
    </message>
    <message id="IDS_EVENTMARKER">
        <source>Event Marker</source>
        <translation>Marcatore di evento</translation>
    </message>
    <message id="IDS_ACTIVE">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="IDS_LOW">
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message id="IDS_HIGH">
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message id="IDS_EDGE">
        <source>Edge</source>
        <translation>Fronte</translation>
    </message>
    <message id="IDS_FALLING">
        <source>Falling</source>
        <translation>Discesa</translation>
    </message>
    <message id="IDS_RISING">
        <source>Rising</source>
        <translation>Salita</translation>
    </message>
    <message id="IDS_FUEL_USED">
        <source>Fuel used</source>
        <translation>Carburante consumato</translation>
    </message>
    <message id="IDS_FUEL_FLOW">
        <source>Fuel flow</source>
        <translation>Flusso carburante</translation>
    </message>
    <message id="IDS_SIGNAL_TOO_LARGE">
        <source>Signal is too large for message</source>
        <translation>Il segnale è troppo grande per il messaggio</translation>
    </message>
    <message id="IDS_CANTOPEN">
        <source>Could not open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message id="IDS_EXCLUSIVELY">
        <source>exclusively - Try again?</source>
        <translation>in modo esclusivo - Riprovare?</translation>
    </message>
    <message id="IDS_SERIALNUM">
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message id="IDS_IMPORTING">
        <source>Importing</source>
        <translation>Importazione</translation>
    </message>
    <message id="IDS_DATABASE">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="IDS_LOADDATABASE">
        <source>Load Database</source>
        <translation>Carica database</translation>
    </message>
    <message id="IDS_ACCELDECEL">
        <source>MFD Accel / Decel Setup</source>
        <translation>Impostazione accel. / decel. MFD</translation>
    </message>
    <message id="IDS_ACCELDECELERR">
        <source>There is an error in the Accel / Decel Set-up tab</source>
        <translation>C'è un errore nella scheda Impostazione accel. / decel.</translation>
    </message>
    <message id="IDS_ACCELDECELERR2">
        <source>Please correct this and then apply changes</source>
        <translation>Correggerlo e poi applicare le modifiche</translation>
    </message>
    <message id="IDS_MFD_CAN">
        <source>MFD CAN Settings</source>
        <translation>Impostazioni CAN MFD</translation>
    </message>
    <message id="IDS_MFD_CANTCREATE">
        <source>Can't create </source>
        <translation>Impossibile creare </translation>
    </message>
    <message id="IDS_CANTLOADMFD">
        <source>Cannot load config file</source>
        <translation>Impossibile caricare il file di configurazione</translation>
    </message>
    <message id="IDS_MFD_CONFIG">
        <source>MFD Config Display Settings</source>
        <translation>Impostazioni display MFD</translation>
    </message>
    <message id="IDS_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>Impostazioni schermata 1 MFD</translation>
    </message>
    <message id="IDS_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>Impostazioni schermata 2 MFD</translation>
    </message>
    <message id="IDS_DOWNLOADWITHOUTSAVING">
        <source>Data has changed if you continue the changes will not be saved to the config file, proceed?</source>
        <translation>I dati sono cambiati; continuando le modifiche non saranno salvate nel file di configurazione. Procedere?</translation>
    </message>
    <message id="IDS_ENTERNEWVALUE">
        <source>Please enter new value</source>
        <translation>Inserire il nuovo valore</translation>
    </message>
    <message id="IDS_INPUTERROR">
        <source>Data entered is not a valid number</source>
        <translation>Il dato inserito non è un numero valido</translation>
    </message>
    <message id="IDS_MFD_KMH">
        <source>kmh</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_MFD_LAP">
        <source>MFD Lap Timing Settings</source>
        <translation>Impostazioni cronometraggio giri MFD</translation>
    </message>
    <message id="IDS_LAP_NUMBER">
        <source>Lap Number</source>
        <translation>Numero giro</translation>
    </message>
    <message id="IDS_LAP_TIME">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="IDS_MFD_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>Impostazioni schermata 1 MFD</translation>
    </message>
    <message id="IDS_MFD_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>Impostazioni schermata 2 MFD</translation>
    </message>
    <message id="IDS_MFDERROR">
        <source>An erroror occurred whilst downloading MFD settings</source>
        <translation>Si è verificato un errore durante l'invio delle impostazioni MFD</translation>
    </message>
    <message id="IDS_MFDVER_ERR">
        <source>The firmware inside the MFD is an older version</source>
        <translation>Il firmware del MFD è una versione precedente</translation>
    </message>
    <message id="IDS_MFDVER_ERR2">
        <source>and cannot be used with this software.</source>
        <translation>e non può essere usato con questo software.</translation>
    </message>
    <message id="IDS_MFDVER_ERR3">
        <source>Please upgrade your MFD to the latest firmware version</source>
        <translation>Aggiornare il MFD all'ultima versione del firmware</translation>
    </message>
    <message id="IDS_MFD_MPH">
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_PARAM_NAMES">
        <source>MFD Param Names</source>
        <translation>Nomi parametri MFD</translation>
    </message>
    <message id="IDS_PARAMETERLISTDIFFERS">
        <source>The parameter list stored in config diffwers to that stored in MFD</source>
        <translation>L'elenco parametri del file è diverso da quello del MFD</translation>
    </message>
    <message id="IDS_PLEASEUPGRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Aggiornare la versione di ZAVO Tools</translation>
    </message>
    <message id="IDS_PRESETTESTS">
        <source>Preset Tests</source>
        <translation>Test predefiniti</translation>
    </message>
    <message id="IDS_READMFD">
        <source>MFD Info</source>
        <translation>Info MFD</translation>
    </message>
    <message id="IDS_TARGET">
        <source>MFD Target Graph Settings</source>
        <translation>Impostazioni grafico obiettivo MFD</translation>
    </message>
    <message id="IDS_UNABLETOUPDATEPARAMS">
        <source>Unable to update the parameters being displayed</source>
        <translation>Impossibile aggiornare i parametri visualizzati</translation>
    </message>
    <message id="IDS_UPDATINGMFD">
        <source>Updating MFD Data</source>
        <translation>Aggiornamento dati MFD</translation>
    </message>
    <message id="IDS_MFD_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>I dati sono cambiati; continuando le modifiche andranno perse. Procedere?</translation>
    </message>
    <message id="IDS_OPTION_UNAVAILABLE">
        <source>This option is unavailable with your current version of MFD firmware.  Please upgrade your MFD firmware if you require this option</source>
        <translation>Questa opzione non è disponibile con l'attuale firmware del MFD.  Aggiornare il firmware del MFD se serve questa opzione</translation>
    </message>
    <message id="IDS_MFDBADNUMBER">
        <source>A setting inside the MFD is not a number; the MFD settings cannot be shown</source>
        <translation>Un'impostazione del MFD non è un numero; le impostazioni del MFD non possono essere mostrate</translation>
    </message>
    <message id="IDS_MFDFILEDAMAGED">
        <source>The MFD settings in this file are damaged; nothing was loaded:</source>
        <translation>Le impostazioni MFD di questo file sono danneggiate; non è stato caricato nulla:</translation>
    </message>
    <message id="IDS_MFDTARGETRANGE">
        <source>The MFD shows at most 5 characters: enter a number from -9999 to 99999</source>
        <translation>Il MFD mostra al massimo 5 caratteri: inserire un numero da -9999 a 99999</translation>
    </message>
    <message id="IDS_MFDLOGGERSECTION">
        <source>The logger settings of this file cannot be loaded; nothing was loaded</source>
        <translation>Le impostazioni del logger di questo file non possono essere caricate; non è stato caricato nulla</translation>
    </message>
    <message id="IDS_LOGRATEWARNING">
        <source>(This should be 20 Hz for normal operation)</source>
        <translation>(Dovrebbe essere 20 Hz per il funzionamento normale)</translation>
    </message>
    <message id="IDS_ZVLLOGRATEWARNING">
        <source>(This should be 100 Hz for normal operation)</source>
        <translation>(Dovrebbe essere 100 Hz per il funzionamento normale)</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVINGITEM">
        <source>Only When Moving</source>
        <translation>Solo in movimento</translation>
    </message>
    <message id="IDS_LOGCONTINUOUSLY">
        <source>Continuously</source>
        <translation>In continuo</translation>
    </message>
    <message id="IDS_CANTXIDENT">
        <source>CAN Tx Ident</source>
        <translation>Ident. Tx CAN</translation>
    </message>
    <message id="IDS_FORMAT">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="IDS_HEXADECIMAL">
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message id="IDS_DECIMAL">
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message id="IDS_SENDGPSMESSAGE">
        <source>Send message to GPS board</source>
        <translation>Invia messaggio al ricevitore GPS</translation>
    </message>
    <message id="IDS_DGPSDISABLE_ITEM">
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message id="IDS_ENABLESBAS_ITEM">
        <source>Enable SBAS</source>
        <translation>Attiva SBAS</translation>
    </message>
    <message id="IDS_ENABLEBASESTATION_ITEM">
        <source>Enable Local (BaseStation)</source>
        <translation>Attiva locale (stazione base)</translation>
    </message>
    <message id="IDS_40CMDGPS">
        <source>40cm DGPS</source>
        <translation>DGPS 40 cm</translation>
    </message>
    <message id="IDS_20CMDGPS">
        <source>20cm DGPS</source>
        <translation>DGPS 20 cm</translation>
    </message>
    <message id="IDS_RTK_ITEM">
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message id="IDS_DISABLINGDGPS">
        <source>Disabling DGPS</source>
        <translation>Disattivazione DGPS</translation>
    </message>
    <message id="IDS_ENABLINGDGPS">
        <source>Enabling DGPS</source>
        <translation>Attivazione DGPS</translation>
    </message>
    <message id="IDS_ENABLINGBASESTATION">
        <source>Enabling corrections from Basestation</source>
        <translation>Attivazione correzioni dalla stazione base</translation>
    </message>
    <message id="IDS_TEXTTOOLONG">
        <source>The text is too long: at most 255 characters can be sent to the receiver</source>
        <translation>Il testo è troppo lungo: al massimo 255 caratteri possono essere inviati al ricevitore</translation>
    </message>
    <message id="IDS_CANTXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Identificatori Tx</translation>
    </message>
    <message id="IDS_VESKSETUP">
        <source>ZAVO Vesk Setup</source>
        <translation>Configurazione ZAVO Vesk</translation>
    </message>
    <message id="IDS_KASETUP">
        <source>ZAVO KA Set-up</source>
        <translation>Configurazione ZAVO KA</translation>
    </message>
    <message id="IDS_TDLBOX_CAPTION">
        <source>Tindrel</source>
        <translation>Tindrel</translation>
    </message>
    <message id="IDS_TDLBOX_INFO">
        <source>Tindrel Info</source>
        <translation>Info Tindrel</translation>
    </message>
    <message id="IDS_TDLBOXTIMEDATE">
        <source>Tindrel Date / Time :</source>
        <translation>Data / ora Tindrel :</translation>
    </message>
    <message id="IDS_GPSFORMAT_GROUP">
        <source>GPS Message Format</source>
        <translation>Formato messaggi GPS</translation>
    </message>
    <message id="IDS_GPSFORMAT_OWN">
        <source>Corvantis</source>
        <translation>Corvantis</translation>
    </message>
    <message id="IDS_GPSFORMAT_NMEA">
        <source>NMEA</source>
        <translation>NMEA</translation>
    </message>
    <message id="IDS_SERIALRATEHERTZ">
        <source>Serial Rate (Hertz)</source>
        <translation>Frequenza seriale (Hertz)</translation>
    </message>
    <message id="IDS_SERIALRATEWARNING">
        <source>(Serial Rate cannot be greater than log rate)</source>
        <translation>(La frequenza seriale non può superare la frequenza di registrazione)</translation>
    </message>
    <message id="IDS_SERIALRATEINVALID">
        <source>Serial Rate is not valid</source>
        <translation>La frequenza seriale non è valida</translation>
    </message>
    <message id="IDS_SPEEDLEVEL">
        <source>Speed Level</source>
        <translation>Livello velocità</translation>
    </message>
    <message id="IDS_POSITIONLEVEL">
        <source>Position Level</source>
        <translation>Livello posizione</translation>
    </message>
    <message id="IDS_GPSOPTIMISATIONFAIL">
        <source>An error ocurred whilst setting GPS optimisation level</source>
        <translation>Si è verificato un errore durante l'impostazione dell'ottimizzazione GPS</translation>
    </message>
    <message id="IDS_SETSMOOTHFAIL">
        <source>An error ocurred whilst setting GPS smooth levels</source>
        <translation>Si è verificato un errore durante l'impostazione dei livelli di livellamento GPS</translation>
    </message>
    <message id="IDS_XTDID">
        <source>Xtd ID</source>
        <translation>ID est.</translation>
    </message>
    <message id="IDS_CALIBRATE">
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message id="IDS_CANCONFIG_TAB">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_CHOOSECONDITIONFOROPTION">
        <source>Choose a condition for option</source>
        <translation>Scegliere una condizione per l'opzione</translation>
    </message>
    <message id="IDS_IMUFIRMWARE">
        <source>IMU Kalman Filter requires IMU firmware V1.25 or higher. Detected IMU firmware is V</source>
        <translation>Il filtro di Kalman IMU richiede il firmware IMU V1.25 o superiore. Firmware IMU rilevato: V</translation>
    </message>
    <message id="IDS_IMULOGRATE">
        <source>Log rate must be set to 100Hz when using IMU Kalman Filter; resetting to 100Hz.</source>
        <translation>Con il filtro di Kalman IMU la frequenza di registrazione deve essere 100Hz; viene riportata a 100Hz.</translation>
    </message>
    <message id="IDS_IMU_VEHSEP">
        <source>The IMU Kalman filter needs a 100 Hz log rate and cannot be used with vehicle separation: it is switched off.</source>
        <translation>Il filtro di Kalman IMU richiede una frequenza di registrazione di 100Hz e non si può usare con la separazione veicoli: viene disattivato.</translation>
    </message>
    <message id="IDS_INTADCAL_CALIBRATING">
        <source>Calibrating Internal AD</source>
        <translation>Calibrazione A/D interni</translation>
    </message>
    <message id="IDS_INTADCAL_CHANNELS">
        <source>Channels - </source>
        <translation>Canali - </translation>
    </message>
    <message id="IDS_INTADCAL_COMPLETE">
        <source>Calibration Complete</source>
        <translation>Calibrazione completata</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER12">
        <source>Enter actual 12 volts value</source>
        <translation>Inserire il valore reale dei 12 volt</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER5">
        <source>Enter actual 5 volts value</source>
        <translation>Inserire il valore reale dei 5 volt</translation>
    </message>
    <message id="IDS_INTADCAL_FAILED">
        <source>Calibration Failed</source>
        <translation>Calibrazione non riuscita</translation>
    </message>
    <message id="IDS_INTADCAL_HAVEFAILED">
        <source> have failed calibration</source>
        <translation> non hanno superato la calibrazione</translation>
    </message>
    <message id="IDS_INTADCAL_INCOMPLETE">
        <source>Calibration incomplete: the logger did not take every value of channel </source>
        <translation>Calibrazione incompleta: il logger non ha accettato tutti i valori del canale </translation>
    </message>
    <message id="IDS_INTADCAL_NORESPONSE">
        <source>No response from ZAVO LO</source>
        <translation>Nessuna risposta dal ZAVO LO</translation>
    </message>
    <message id="IDS_INTADCAL_NOTANUMBER">
        <source>Exiting Calibration - value entered was not a valid number</source>
        <translation>Uscita dalla calibrazione - il valore inserito non è un numero valido</translation>
    </message>
    <message id="IDS_INTADCAL_NOTWRITTEN">
        <source>Equal readings at 5 and 12 volts give no calibration; nothing was written for channels </source>
        <translation>Letture uguali a 5 e 12 volt non danno una calibrazione; nulla è stato scritto per i canali </translation>
    </message>
    <message id="IDS_INTADCAL_USEANYWAY">
        <source>Do you wish to use these values anyway</source>
        <translation>Si desidera usare comunque questi valori</translation>
    </message>
    <message id="IDS_INTADCAL_WRITING">
        <source>Writing Calibration values to ZAVO</source>
        <translation>Scrittura dei valori di calibrazione nel ZAVO</translation>
    </message>
    <message id="IDS_INTERNALAD_TAB">
        <source>Internal AD </source>
        <translation>A/D interni </translation>
    </message>
    <message id="IDS_ISNOTAVALIDNUMBER">
        <source>is not a valid number</source>
        <translation>non è un numero valido</translation>
    </message>
    <message id="IDS_LAT">
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message id="IDS_LONG">
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CHANNEL">
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CONDITION">
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message id="IDS_LOGOPTIONS_USED">
        <source>Used</source>
        <translation>Usato</translation>
    </message>
    <message id="IDS_LOGOPTIONS_VALUE">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="IDS_OPT_HIGHDYNAMICS">
        <source>High dynamics</source>
        <translation>Dinamica elevata</translation>
    </message>
    <message id="IDS_OPT_LOWDYNAMICS">
        <source>Low dynamics</source>
        <translation>Dinamica ridotta</translation>
    </message>
    <message id="IDS_OPT_NORMAL">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="IDS_RTK">
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message id="IDS_RTK_NEEDS50HZ">
        <source>In order to enable RTK mode Log Rate must be 50 Hz or less</source>
        <translation>Per attivare la modalità RTK la frequenza di registrazione deve essere di 50 Hz o inferiore</translation>
    </message>
    <message id="IDS_RTK_NEEDS50HZ2">
        <source>Please modify the Log Rate before enabling RTK mode</source>
        <translation>Modificare la frequenza di registrazione prima di attivare la modalità RTK</translation>
    </message>
    <message id="IDS_RTK_NO100HZ">
        <source>In order to set Log Rate to 100 Hz you need to disable RTK mode</source>
        <translation>Per impostare la frequenza di registrazione a 100 Hz occorre disattivare la modalità RTK</translation>
    </message>
    <message id="IDS_RTK_NO100HZ2">
        <source>Please disable RTK mode before selecting 100 Hz Log Rate</source>
        <translation>Disattivare la modalità RTK prima di scegliere 100 Hz</translation>
    </message>
    <message id="IDS_SATELLITES">
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message id="IDS_SSwithSlip_SETUP">
        <source>ZVS-RN Set-up</source>
        <translation>Configurazione ZVS-RN</translation>
    </message>
    <message id="IDS_TRIGEVENTTIME">
        <source>Trigger Event Time</source>
        <translation>Ora dell'evento di trigger</translation>
    </message>
    <message id="IDS_TXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Identificatori Tx</translation>
    </message>
    <message id="IDS_USEIMU">
        <source>Use IMU</source>
        <translation>Usa IMU</translation>
    </message>
    <message id="IDS_VALUEFOROPTION">
        <source>Value for option</source>
        <translation>Il valore per l'opzione</translation>
    </message>
    <message id="IDS_VEHSEP_LOCAL">
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message id="IDS_VEHSEP_MODE">
        <source>Vehicle Separation Mode</source>
        <translation>Modalità separazione veicoli</translation>
    </message>
    <message id="IDS_VEHSEP_NORMAL">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK">
        <source>This unit does not have RTK capability.</source>
        <translation>Questa unità non dispone della funzione RTK.</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK2">
        <source>Please select an available DGPS mode</source>
        <translation>Selezionare una modalità DGPS disponibile</translation>
    </message>
    <message id="IDS_VEHSEP_REMOTE">
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message id="IDS_VEHSEP_STATIC">
        <source>Static Point</source>
        <translation>Punto fisso</translation>
    </message>
    <message id="IDS_VEHSEP_TAB">
        <source>Vehicle Separation</source>
        <translation>Separazione veicoli</translation>
    </message>
    <message id="IDS_VEHSEP_WRITEFAIL">
        <source>An error occurred trying to write vehicle separation CAN data</source>
        <translation>Si è verificato un errore durante la scrittura dei dati CAN di separazione veicoli</translation>
    </message>
    <message id="IDS_VEL">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONS_CAPTION">
        <source>ZAVO LO Log Options</source>
        <translation>Opzioni di registrazione ZAVO LO</translation>
    </message>
    <message id="IDS_ZVLRP_SETUP">
        <source>ZAVO LORP Set-up</source>
        <translation>Configurazione ZAVO LORP</translation>
    </message>
    <message id="IDS_ZVL_SETUP">
        <source>ZAVO LO Set-up</source>
        <translation>Configurazione ZAVO LO</translation>
    </message>
    <message id="IDS_SLIPOFFSET">
        <source>Slip Offset</source>
        <translation>Offset di deriva</translation>
    </message>
    <message id="IDS_SEPARATION">
        <source>Separation</source>
        <translation>Separazione</translation>
    </message>
    <message id="IDS_ANTENNASWAPPED">
        <source>Antenna are swapped</source>
        <translation>Le antenne sono invertite</translation>
    </message>
    <message id="IDS_ANTENNANOTSWAPPED">
        <source>Antenna are not swapped</source>
        <translation>Le antenne non sono invertite</translation>
    </message>
    <message id="IDS_ZVSRNVELSMOOTH">
        <source>Speed Smooth -</source>
        <translation>Livellamento velocità -</translation>
    </message>
    <message id="IDS_ZVSRNSLIPSMOOTH">
        <source>Slip Smooth -</source>
        <translation>Livellamento deriva -</translation>
    </message>
    <message id="IDS_LEVELYES">
        <source>Level - Yes</source>
        <translation>Livello - Sì</translation>
    </message>
    <message id="IDS_LEVELNO">
        <source>Level - No</source>
        <translation>Livello - No</translation>
    </message>
    <message id="IDS_LEVELUNKNOWN">
        <source>Level - ----</source>
        <translation>Livello - ----</translation>
    </message>
    <message id="IDS_PITCHOFFSET">
        <source>Pitch Offset</source>
        <translation>Offset di beccheggio</translation>
    </message>
    <message id="IDS_GYROENABLED">
        <source>Gyro enabled</source>
        <translation>Giroscopio attivato</translation>
    </message>
    <message id="IDS_GYRONOTENABLED">
        <source>Gyro not enabled</source>
        <translation>Giroscopio non attivato</translation>
    </message>
    <message id="IDS_PITCHSMOOTH">
        <source>Pitch Smooth -</source>
        <translation>Livellamento beccheggio -</translation>
    </message>
    <message id="IDS_OPCONFIG_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_OPCONFIG_APPLY">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSE">
        <source>Close Output Configure</source>
        <translation>Chiudi configurazione uscite</translation>
    </message>
    <message id="IDS_OPCONFIG_CONTINUE">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="IDS_OPCONFIG_TESTCLOSE">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="IDS_OPCONFIG_CHANGED">
        <source>Settings have changed</source>
        <translation>Le impostazioni sono cambiate</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSEANYWAY">
        <source>Do you wish to close without saving?</source>
        <translation>Chiudere senza salvare?</translation>
    </message>
    <message id="IDS_OPCONFIG_DOWNLOADFAIL">
        <source>An erroror occurred whilst downloading output configure settings</source>
        <translation>Errore durante l'invio della configurazione delle uscite</translation>
    </message>
    <message id="IDS_OPCONFIG_RECEIVERFAIL">
        <source>The GPS receiver did not answer the output message command</source>
        <translation>Il ricevitore GPS non ha risposto al comando dei messaggi</translation>
    </message>
    <message id="IDS_OPCONFIG_SETVALUEFAIL">
        <source>Failed to set new value</source>
        <translation>Impossibile impostare il nuovo valore</translation>
    </message>
    <message id="IDS_ZVLOPCONFIG_CAPTION">
        <source>ZAVO L -  Output Configure</source>
        <translation>ZAVO L -  Configurazione uscite</translation>
    </message>
    <message id="IDS_OPCONFIG_FREQGROUP">
        <source>Frequency Settings</source>
        <translation>Impostazioni frequenza</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEGROUP">
        <source>Analogue Settings</source>
        <translation>Impostazioni analogiche</translation>
    </message>
    <message id="IDS_OPCONFIG_PPM">
        <source>Pulses Per Meter</source>
        <translation>Impulsi per metro</translation>
    </message>
    <message id="IDS_OPCONFIG_MAXVEL">
        <source>Max Velocity</source>
        <translation>Velocità max</translation>
    </message>
    <message id="IDS_OPCONFIG_KHZ">
        <source>Khz</source>
        <translation>kHz</translation>
    </message>
    <message id="IDS_OPCONFIG_MINSPEED">
        <source>Min Speed Before Output</source>
        <translation>Velocità min prima dell'uscita</translation>
    </message>
    <message id="IDS_OPCONFIG_VOLTS">
        <source>Volts</source>
        <translation>Volt</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analogica 1</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analogica 2</translation>
    </message>
    <message id="IDS_OPCONFIG_SOURCE">
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message id="IDS_OPCONFIG_5VOLTS">
        <source>5 volts = </source>
        <translation>5 volt = </translation>
    </message>
    <message id="IDS_OPCONFIG_0VOLTS">
        <source>0 volts = </source>
        <translation>0 volt = </translation>
    </message>
    <message id="IDS_OPCONFIG_LEVELGROUP">
        <source>Level Settings</source>
        <translation>Impostazioni livello</translation>
    </message>
    <message id="IDS_OPCONFIG_CONDITION">
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message id="IDS_OPCONFIG_VALUE">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="IDS_OPCONFIG_HYSTERESIS">
        <source>Hysteresis Value</source>
        <translation>Valore di isteresi</translation>
    </message>
    <message id="IDS_OPCONFIG_TOLERANCE">
        <source>Tolerance Value</source>
        <translation>Valore di tolleranza</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEINVALID">
        <source>Analogue settings are invalid, please correct</source>
        <translation>Impostazioni analogiche non valide, correggere</translation>
    </message>
    <message id="IDS_OPCONFIG_AN1INVALID">
        <source>Analogue 1 settings are invalid.</source>
        <translation>Impostazioni analogica 1 non valide.</translation>
    </message>
    <message id="IDS_OPCONFIG_AN2INVALID">
        <source>Analogue 2 settings are invalid.</source>
        <translation>Impostazioni analogica 2 non valide.</translation>
    </message>
    <message id="IDS_OPCONFIG_5VABOVE0V">
        <source>5 volts value must be greater than 0 volts value</source>
        <translation>Il valore a 5 volt deve essere maggiore del valore a 0 volt</translation>
    </message>
    <message id="IDS_OPSRC_SPEED">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="IDS_OPSRC_HEADING">
        <source>Heading</source>
        <translation>Direzione</translation>
    </message>
    <message id="IDS_OPSRC_HEIGHT">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="IDS_OPSRC_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_OPSRC_LONGACC">
        <source>GPS Longacc</source>
        <translation>GPS Acc. long.</translation>
    </message>
    <message id="IDS_OPSRC_LATACC">
        <source>GPS Latacc</source>
        <translation>GPS Acc. lat.</translation>
    </message>
    <message id="IDS_OPUNIT_DEGREES">
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message id="IDS_LVL_SATELLITES">
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message id="IDS_LVL_UTC">
        <source>UTC Time</source>
        <translation>Ora UTC</translation>
    </message>
    <message id="IDS_LVL_LATITUDE">
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message id="IDS_LVL_LONGITUDE">
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message id="IDS_LVL_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Velocità verticale</translation>
    </message>
    <message id="IDS_LVL_BRAKESTOP">
        <source>Brakestop Distance</source>
        <translation>Distanza di frenata</translation>
    </message>
    <message id="IDS_LVL_ACCDIST">
        <source>Accumulated Distance</source>
        <translation>Distanza accumulata</translation>
    </message>
    <message id="IDS_LVL_GLONASS">
        <source>Glonass Sats</source>
        <translation>Sat. Glonass</translation>
    </message>
    <message id="IDS_LVL_GPSSATS">
        <source>GPS Sats</source>
        <translation>Sat. GPS</translation>
    </message>
    <message id="IDS_LVL_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Velocità di imbardata</translation>
    </message>
    <message id="IDS_LVL_IMUSTATUS">
        <source>IMU Kalman Filter Status (ZVLe Only)</source>
        <translation>Stato filtro di Kalman IMU (solo ZVLe)</translation>
    </message>
    <message id="IDS_LVL_SOLUTION">
        <source>Solution Type</source>
        <translation>Tipo di soluzione</translation>
    </message>
    <message id="IDS_LVL_VELQUALITY">
        <source>Velocity Quality</source>
        <translation>Qualità della velocità</translation>
    </message>
    <message id="IDS_LVL_TRIGGER">
        <source>Trigger Event Time</source>
        <translation>Ora dell'evento trigger</translation>
    </message>
    <message id="IDS_LVL_LOGGINGSTATE">
        <source>Logging State</source>
        <translation>Stato registrazione</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN1">
        <source>Your ZAVO is about to enter a special mode.</source>
        <translation>Il vostro ZAVO sta per entrare in una modalità speciale.</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN2">
        <source>In this mode you can force the SOURCE output to </source>
        <translation>In questa modalità potete forzare l'uscita SORGENTE a </translation>
    </message>
    <message id="IDS_OPTEST_VWARN2">
        <source>In this mode you can force the VELOCITY output to </source>
        <translation>In questa modalità potete forzare l'uscita VELOCITÀ a </translation>
    </message>
    <message id="IDS_ZVLTEST_WARN3">
        <source>a required value.</source>
        <translation>un valore richiesto.</translation>
    </message>
    <message id="IDS_OPTEST_WARN4">
        <source>This allows you to check the ANALOGUE and DIGITAL </source>
        <translation>Questo permette di verificare che le uscite ANALOGICA e DIGITALE </translation>
    </message>
    <message id="IDS_OPTEST_WARN5">
        <source>outputs are performing as expected.</source>
        <translation>funzionino come previsto.</translation>
    </message>
    <message id="IDS_OPTEST_WARN6">
        <source>Do you wish to continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message id="IDS_ZVLTEST_VALUE">
        <source>Value Required</source>
        <translation>Valore richiesto</translation>
    </message>
    <message id="IDS_ZVLTEST_NOTVALID">
        <source>Value Entered is not Valid, please enter a valid number</source>
        <translation>Il valore inserito non è valido, inserire un numero valido</translation>
    </message>
    <message id="IDS_OPTEST_VELOCITY">
        <source>Velocity Required</source>
        <translation>Velocità richiesta</translation>
    </message>
    <message id="IDS_OPTEST_UNITS">
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message id="IDS_OPTEST_KMH">
        <source>kmh</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_OPTEST_MPH">
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_OPTEST_KNOTS">
        <source>knots</source>
        <translation>nodi</translation>
    </message>
    <message id="IDS_OPTEST_CLOSING">
        <source>Closing</source>
        <translation>Chiusura</translation>
    </message>
    <message id="IDS_ZAVOTYPE_UNKNOWN">
        <source>Invalid ZAVO data</source>
        <translation>Dati ZAVO non validi</translation>
    </message>
    <message id="IDS_ZAVOTYPE_ERR">
        <source>ZAVO data is not for the type of ZAVO you are currently connected to</source>
        <translation>I dati ZAVO non sono per il tipo di ZAVO attualmente collegato</translation>
    </message>
    <message id="IDS_CONFIG_INTADREAD">
        <source>Internal A/D channel %1 could not be read from the ZAVO: the settings were not saved</source>
        <translation>Impossibile leggere il canale A/D interno %1 dal ZAVO: le impostazioni non sono state salvate</translation>
    </message>
    <message id="IDS_CONFIG_INTADWRITE">
        <source>Internal A/D channel %1 could not be written to the ZAVO</source>
        <translation>Impossibile scrivere il canale A/D interno %1 nel ZAVO</translation>
    </message>
    <message id="IDS_CONFIG_VCIWRITE">
        <source>Channel %1 of the internal vehicle CAN module could not be written</source>
        <translation>Impossibile scrivere il canale %1 del modulo CAN veicolo interno</translation>
    </message>
    <message id="IDS_SLIPSRC_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Accelerazione laterale</translation>
    </message>
    <message id="IDS_SLIPSRC_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Accelerazione longitudinale</translation>
    </message>
    <message id="IDS_SLIPSRC_SLIP">
        <source>Slip Angle</source>
        <translation>Angolo di deriva</translation>
    </message>
    <message id="IDS_SLIPSRC_PITCH">
        <source>Pitch Angle</source>
        <translation>Angolo di beccheggio</translation>
    </message>
    <message id="IDS_SLIPSRC_ROLL">
        <source>Roll Angle</source>
        <translation>Angolo di rollio</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ1">
        <source>Frequency 1</source>
        <translation>Frequenza 1</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ2">
        <source>Frequency 2</source>
        <translation>Frequenza 2</translation>
    </message>
    <message id="IDS_SLIPOP_MAXSPEED">
        <source>Max Speed</source>
        <translation>Velocità max</translation>
    </message>
    <message id="IDS_SLIPOP_MAX">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="IDS_SLIPOP_MINVALUE">
        <source>Min Value Before Output</source>
        <translation>Valore min prima dell'uscita</translation>
    </message>
    <message id="IDS_SLIPOP_5VOLTS">
        <source>5 volts =</source>
        <translation>5 volt =</translation>
    </message>
    <message id="IDS_SLIPOP_NEG5VOLTS">
        <source>-5 volts =</source>
        <translation>-5 volt =</translation>
    </message>
    <message id="IDS_SLIPOP_FREQINVALID">
        <source>Frequency settings are invalid, please correct</source>
        <translation>Le impostazioni di frequenza non sono valide, correggere</translation>
    </message>
    <message id="IDS_RNTEST_WARN1">
        <source>Your unit is about to enter a special mode.  In this mode you can force the SOURCE </source>
        <translation>La vostra unità sta per entrare in una modalità speciale.  In questa modalità potete forzare l'uscita SOURCE </translation>
    </message>
    <message id="IDS_RNTEST_WARN2">
        <source>output to a required value.</source>
        <translation>a un valore richiesto.</translation>
    </message>
    <message id="IDS_RNTEST_WARN3">
        <source>This allows you to check the ANALOGUE and DIGITAL  outputs are performing as </source>
        <translation>Ciò permette di verificare che le uscite ANALOGICHE e DIGITALI  funzionino come </translation>
    </message>
    <message id="IDS_RNTEST_WARN4">
        <source>expected.</source>
        <translation>previsto.</translation>
    </message>
    <message id="IDS_RNTEST_ENABLINGGPS">
        <source>Enabling GPS</source>
        <translation>Attivazione GPS</translation>
    </message>
    <message id="IDS_RNTEST_DISABLINGGPS">
        <source>Disabling GPS</source>
        <translation>Disattivazione GPS</translation>
    </message>
    <message id="IDS_SLIPMODULE_READFAIL">
        <source>The output settings of the module in slot %1 could not be read from address %2 (%3 bytes missing); the outputs those bytes belong to keep the values shown before.</source>
        <translation>Le impostazioni delle uscite del modulo nello slot %1 non sono state lette dall'indirizzo %2 (%3 byte mancanti); le uscite interessate mantengono i valori mostrati prima.</translation>
    </message>
    <message id="IDS_SLIPMODULE_WRITEFAIL">
        <source>The output settings could not be written to the module in slot %1 at address %2; the bytes after it were not written and the module may hold a mix of old and new settings.</source>
        <translation>Le impostazioni delle uscite non sono state scritte nel modulo nello slot %1 all'indirizzo %2; i byte successivi non sono stati scritti e il modulo può contenere un misto di impostazioni vecchie e nuove.</translation>
    </message>
    <message id="IDS_SLIPMODULE_TESTFAIL">
        <source>The module in slot %1 did not take the test value at address %2</source>
        <translation>Il modulo nello slot %1 non ha accettato il valore di test all'indirizzo %2</translation>
    </message>
    <message id="IDS_GPS2_FWREVISION">
        <source>Requesting GPS 2 F/W Revision</source>
        <translation>Richiesta revisione firmware GPS 2</translation>
    </message>
    <message id="IDS_GPS2_INFORMATION">
        <source>Requesting GPS 2 Information</source>
        <translation>Richiesta informazioni GPS 2</translation>
    </message>
    <message id="IDS_GPS2_REVISION">
        <source>Revision :</source>
        <translation>Revisione :</translation>
    </message>
    <message id="IDS_ROLLSMOOTH">
        <source>Roll Smooth -</source>
        <translation>Livellamento rollio -</translation>
    </message>
    <message id="IDS_ROLLOFFSET">
        <source>Roll Offset</source>
        <translation>Offset rollio</translation>
    </message>
    <message id="IDS_CANPORT">
        <source>CAN Port</source>
        <translation>Porta CAN</translation>
    </message>
    <message id="IDS_RS232PORT">
        <source>RS232 Port</source>
        <translation>Porta RS232</translation>
    </message>
    <message id="IDS_CHECKINGRTKMODE">
        <source>Checking RTK mode</source>
        <translation>Verifica della modalità RTK</translation>
    </message>
    <message id="IDS_SETTINGGPSOPTIMISATION">
        <source>Setting GPS optimisation</source>
        <translation>Impostazione dell'ottimizzazione GPS</translation>
    </message>
    <message id="IDS_VCIDB_NOTREAD">
        <source>The database %1 could not be read (%2); nothing was loaded.</source>
        <translation>Il database %1 non ha potuto essere letto (%2); non è stato caricato nulla.</translation>
    </message>
    <message id="IDS_DISPLAYREFUSED">
        <source>The display did not accept the request.</source>
        <translation>Il display non ha accettato la richiesta.</translation>
    </message>
    <message id="IDS_DISPLAYNOANSWER">
        <source>The display did not answer.</source>
        <translation>Il display non ha risposto.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYREADERR">
        <source>The settings of the graph display could not be read; the values shown are not the display's.</source>
        <translation>Non è stato possibile leggere le impostazioni del display grafico; i valori mostrati non sono quelli del display.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYWRITEERR">
        <source>The settings could not be written to the graph display:</source>
        <translation>Non è stato possibile scrivere le impostazioni nel display grafico:</translation>
    </message>
    <message id="IDS_FASTVERIFY_FAIL">
        <source>Read back after writing, the unit's memory differs from what was written at address $%1.</source>
        <translation>Riletta dopo la scrittura, la memoria dell'unità differisce da quanto scritto all'indirizzo $%1.</translation>
    </message>
    <message id="IDS_CMS_WRONGSIZE">
        <source>After its header line it holds %1 bytes of settings, where a module's settings are %2 bytes.</source>
        <translation>Dopo la riga d'intestazione contiene %1 byte di impostazioni, mentre le impostazioni di un modulo sono di %2 byte.</translation>
    </message>
    <message id="IDS_NOTESTFOUND">
        <source>No test was found in this file with the current test set-up.</source>
        <translation>Nessun test trovato in questo file con l&apos;impostazione di test attuale.</translation>
    </message>
    <message id="IDS_AUTOSAVE_UNSAVED">
        <source>Tests of this run whose results were not auto-saved: %1</source>
        <translation>Test di questa sessione i cui risultati non sono stati salvati automaticamente: %1</translation>
    </message>
    <message id="IDS_CFG_CANNOTCREATEDIR">
        <source>cannot create directory</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message id="IDS_CFG_ERRORASSIGNING">
        <source>error assigning file</source>
        <translation>errore di assegnazione del file</translation>
    </message>
    <message id="IDS_WBPART_CHANNELS">
        <source>the channels to log</source>
        <translation>i canali da registrare</translation>
    </message>
    <message id="IDS_WBPART_MODULEWORD">
        <source>the module bus settings</source>
        <translation>le impostazioni del bus dei moduli</translation>
    </message>
    <message id="IDS_WBPART_LOGRATE">
        <source>the log rate</source>
        <translation>la frequenza di registrazione</translation>
    </message>
    <message id="IDS_WBPART_STOPDELAY">
        <source>the stop logging delay</source>
        <translation>il ritardo di arresto della registrazione</translation>
    </message>
    <message id="IDS_WBPART_CANMODE">
        <source>the CAN bus mode</source>
        <translation>la modalità del bus CAN</translation>
    </message>
    <message id="IDS_WBPART_CANTXIDENTS">
        <source>the CAN transmit identifiers</source>
        <translation>gli identificatori di trasmissione CAN</translation>
    </message>
    <message id="IDS_WBPART_CANBAUD">
        <source>the CAN baud rate</source>
        <translation>il baud rate CAN</translation>
    </message>
    <message id="IDS_WBPART_MODULEBUS">
        <source>the choice of the module bus</source>
        <translation>la scelta del bus dei moduli</translation>
    </message>
    <message id="IDS_WBPART_LOGCONDITIONS">
        <source>the log conditions</source>
        <translation>le condizioni di registrazione</translation>
    </message>
    <message id="IDS_WBPART_SERIALRATE">
        <source>the serial output rate</source>
        <translation>la frequenza dell'uscita seriale</translation>
    </message>
    <message id="IDS_WBPART_KALMAN">
        <source>the Kalman filter</source>
        <translation>il filtro di Kalman</translation>
    </message>
    <message id="IDS_WBPART_SMOOTHING">
        <source>the GPS smoothing</source>
        <translation>il livellamento GPS</translation>
    </message>
    <message id="IDS_WBPART_IMUKALMAN">
        <source>the inertial Kalman filter</source>
        <translation>il filtro di Kalman inerziale</translation>
    </message>
    <message id="IDS_WBPART_GPSFORMAT">
        <source>the GPS output format</source>
        <translation>il formato di uscita GPS</translation>
    </message>
    <message id="IDS_WBPART_TERMINATION">
        <source>the CAN termination</source>
        <translation>la terminazione CAN</translation>
    </message>
    <message id="IDS_WBPART_CANRESTART">
        <source>the restart of the CAN bus</source>
        <translation>il riavvio del bus CAN</translation>
    </message>
    <message id="IDS_WBPART_VEHICLESEPARATION">
        <source>the vehicle separation settings</source>
        <translation>le impostazioni di separazione dei veicoli</translation>
    </message>
    <message id="IDS_WBPART_LEVELSOURCE">
        <source>the source of the level output</source>
        <translation>la sorgente dell'uscita di livello</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILEDNOPART">
        <source>The settings could not be written to the logger.</source>
        <translation>Impossibile scrivere le impostazioni nel logger.</translation>
    </message>
    <message id="IDS_WRITEBACK_WRITTENPARTS">
        <source>Written: %1.</source>
        <translation>Scritto: %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_UNWRITTENPARTS">
        <source>Not written, or only in part: %1.</source>
        <translation>Non scritto, o solo in parte: %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTED">
        <source>The writing of the settings was aborted: the logger now holds only part of the new settings.</source>
        <translation>La scrittura delle impostazioni è stata interrotta: il logger contiene ora solo una parte delle nuove impostazioni.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTEDALLWRITTEN">
        <source>The set-up was aborted once the new settings were written: the logger holds all of them.</source>
        <translation>La configurazione è stata interrotta dopo la scrittura delle nuove impostazioni: il logger le contiene tutte.</translation>
    </message>
    <message id="IDS_SETUP_READINCOMPLETE">
        <source>The logger's settings could not all be read, so the set-up is not opened: closing it would write values that were not read back to the logger. Check the connection to the logger and try again.</source>
        <translation>Non è stato possibile leggere tutte le impostazioni del logger, quindi la configurazione non viene aperta: chiudendola si scriverebbero nel logger valori non letti. Controllare il collegamento al logger e riprovare.</translation>
    </message>
    <message id="IDS_SETUP_NOTREADPART">
        <source>This setting did not come: %1.</source>
        <translation>Questa impostazione non è arrivata: %1.</translation>
    </message>
    <message id="IDS_SETUP_READABORTED">
        <source>The reading of the settings was aborted: none of the logger's settings was changed.</source>
        <translation>La lettura delle impostazioni è stata interrotta: nessuna impostazione del logger è stata modificata.</translation>
    </message>
    <message id="IDS_WAITINGFORLOGGER">
        <source>Waiting for the logger</source>
        <translation>In attesa del logger</translation>
    </message>
    <message id="IDS_OUTPUTS_READFAIL">
        <source>The output settings could not be read from the logger, so the output configuration is not opened: values that were not read must not be applied. Check the connection to the logger and try again.</source>
        <translation>Non è stato possibile leggere dal logger le impostazioni delle uscite, quindi la configurazione delle uscite non viene aperta: i valori non letti non devono essere applicati. Controllare il collegamento al logger e riprovare.</translation>
    </message>
    <message id="IDS_UNKNOWNEDITION">
        <source>Unknown edition &quot;%1&quot;: the editions are 0 to 4.</source>
        <translation>Edizione sconosciuta &quot;%1&quot;: le edizioni vanno da 0 a 4.</translation>
    </message>
    <message id="IDS_CMD_USAGE">
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message id="IDS_CMD_OPTIONSWORD">
        <source>options</source>
        <translation>opzioni</translation>
    </message>
    <message id="IDS_CMD_OPTIONS">
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message id="IDS_CMD_ARGUMENTS">
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message id="IDS_CMD_HELP">
        <source>Shows these options and ends.</source>
        <translation>Mostra queste opzioni e termina.</translation>
    </message>
    <message id="IDS_CMD_VERSION">
        <source>Shows the program's version and ends.</source>
        <translation>Mostra la versione del programma e termina.</translation>
    </message>
    <message id="IDS_CMD_UNKNOWNOPTION">
        <source>%1: unknown option %2</source>
        <translation>%1: opzione sconosciuta %2</translation>
    </message>
    <message id="IDS_CMD_MISSINGVALUE">
        <source>%1: the option %2 needs a value</source>
        <translation>%1: l'opzione %2 richiede un valore</translation>
    </message>
    <message id="IDS_CMD_UNEXPECTEDARGUMENT">
        <source>%1: unexpected argument %2</source>
        <translation>%1: argomento inatteso %2</translation>
    </message>
    <message id="IDS_CMD_TRYHELP">
        <source>"%1" lists the options.</source>
        <translation>"%1" elenca le opzioni.</translation>
    </message>
    <message id="IDS_CMD_FILE">
        <source>file</source>
        <translation>file</translation>
    </message>
    <message id="IDS_CMD_NUMBER">
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message id="IDS_CMD_ZT_ABOUT">
        <source>Loads, graphs and exports logged-data files and talks to a logger.</source>
        <translation>Carica, visualizza in grafico ed esporta file di dati registrati e dialoga con un registratore.</translation>
    </message>
    <message id="IDS_CMD_ZT_EDITION">
        <source>Starts edition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) or 4 (ZAVO Tools Pro).</source>
        <translation>Avvia l'edizione 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) o 4 (ZAVO Tools Pro).</translation>
    </message>
    <message id="IDS_CMD_ZT_FILE">
        <source>A file to open: logged data (.zav, .ksn), start/finish and split lines (.spl, .ksf) or text (.txt); a ZavoTools already running opens it.</source>
        <translation>Un file da aprire: dati registrati (.zav, .ksn), linee di partenza/arrivo e intermedi (.spl, .ksf) o testo (.txt); uno ZavoTools già in esecuzione lo apre.</translation>
    </message>
    <message id="IDS_CMD_RZ_ABOUT">
        <source>Ravurazez: coastdown tests on a logger's live stream or from a logged-data file.</source>
        <translation>Ravurazez: prove di decelerazione libera sul flusso in diretta di un registratore o da un file di dati registrati.</translation>
    </message>
    <message id="IDS_CMD_ZR_ABOUT">
        <source>ZoreRedar: aquaplaning tests on a logger's live stream.</source>
        <translation>ZoreRedar: prove di aquaplaning sul flusso in diretta di un registratore.</translation>
    </message>
    <message id="IDS_CMD_OS_ABOUT">
        <source>Ostrelle: reads and writes the settings of one add-on module over a serial port.</source>
        <translation>Ostrelle: legge e scrive le impostazioni di un modulo aggiuntivo tramite una porta seriale.</translation>
    </message>
    <message id="IDS_CMD_OS_FILE">
        <source>A module settings file (.cms) to load; an Ostrelle already running loads it.</source>
        <translation>Un file di impostazioni del modulo (.cms) da caricare; un Ostrelle già in esecuzione lo carica.</translation>
    </message>
    <message id="IDS_MFDS_CAPTION">
        <source>MFD Setup</source>
        <translation>Impostazione display</translation>
    </message>
    <message id="IDS_MFDS_LOADCONFIG">
        <source>Load Config</source>
        <translation>Carica config</translation>
    </message>
    <message id="IDS_MFDS_SAVECONFIG">
        <source>Save Config</source>
        <translation>Salva config</translation>
    </message>
    <message id="IDS_MFDS_NOSYNC">
        <source>No Synchronisation</source>
        <translation>Nessuna sincronizzazione</translation>
    </message>
    <message id="IDS_MFDS_UPLOAD">
        <source>Upload To MFD</source>
        <translation>Invia al display</translation>
    </message>
    <message id="IDS_MFDS_DOWNLOAD">
        <source>Download From MFD</source>
        <translation>Leggi dal display</translation>
    </message>
    <message id="IDS_MFDS_MAIN1">
        <source>Main Screen 1</source>
        <translation>Schermata principale 1</translation>
    </message>
    <message id="IDS_MFDS_MAIN2">
        <source>Main Screen 2</source>
        <translation>Schermata principale 2</translation>
    </message>
    <message id="IDS_MFDS_TARGETGRAPH">
        <source>Target Graph</source>
        <translation>Grafico obiettivo</translation>
    </message>
    <message id="IDS_MFDS_CONFIGDISPLAY">
        <source>Config Display</source>
        <translation>Configura display</translation>
    </message>
    <message id="IDS_MFDS_ACCELDECEL">
        <source>Accel / Decel Setup</source>
        <translation>Impostazione accel. / decel.</translation>
    </message>
    <message id="IDS_MFDS_CLICKPARAM">
        <source>Click on parameter name to change</source>
        <translation>Fare clic sul nome del parametro per cambiarlo</translation>
    </message>
    <message id="IDS_MFDS_TARGETMIN">
        <source>Target Min</source>
        <translation>Obiettivo min.</translation>
    </message>
    <message id="IDS_MFDS_TARGETVALUE">
        <source>Target Value</source>
        <translation>Valore obiettivo</translation>
    </message>
    <message id="IDS_MFDS_TARGETBUZZER">
        <source>Target Buzzer</source>
        <translation>Cicalino obiettivo</translation>
    </message>
    <message id="IDS_MFDS_ON">
        <source>ON</source>
        <translation>ACCESO</translation>
    </message>
    <message id="IDS_MFDS_OFF">
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message id="IDS_MFDS_SETUP">
        <source>Set-Up</source>
        <translation>Impostazione</translation>
    </message>
    <message id="IDS_MFDS_CLEARLAPS">
        <source>Clear Lap Times</source>
        <translation>Cancella tempi sul giro</translation>
    </message>
    <message id="IDS_MFDS_CLEARSPLITS">
        <source>Clear Splits</source>
        <translation>Cancella intermedi</translation>
    </message>
    <message id="IDS_MFDS_LOADSPLITS">
        <source>Load Split File</source>
        <translation>Carica file intermedi</translation>
    </message>
    <message id="IDS_MFDS_SAVESPLITS">
        <source>Save Split File</source>
        <translation>Salva file intermedi</translation>
    </message>
    <message id="IDS_MFDS_SYNCSPLITS">
        <source>Synchronise Splits</source>
        <translation>Sincronizza intermedi</translation>
    </message>
    <message id="IDS_MFDS_DIGITALOUTPUT">
        <source>Digital Output Mode</source>
        <translation>Modalità uscita digitale</translation>
    </message>
    <message id="IDS_MFDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Tempo intermedio da partenza / arrivo</translation>
    </message>
    <message id="IDS_MFDS_TOGGLE">
        <source>Toggle</source>
        <translation>Commuta</translation>
    </message>
    <message id="IDS_MFDS_PULSE">
        <source>Pulse</source>
        <translation>Impulso</translation>
    </message>
    <message id="IDS_MFDS_BRIGHTNESS">
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message id="IDS_MFDS_CONTRAST">
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message id="IDS_MFDS_PARAMCOUNT">
        <source>Number of Parameters</source>
        <translation>Numero di parametri</translation>
    </message>
    <message id="IDS_MFDS_VELOCITYUNITS">
        <source>Velocity Units</source>
        <translation>Unità di velocità</translation>
    </message>
    <message id="IDS_MFDS_DISTANCEUNITS">
        <source>Distance Units</source>
        <translation>Unità di distanza</translation>
    </message>
    <message id="IDS_MFDS_BEEPVELOCITY">
        <source>Beep At Velocity</source>
        <translation>Segnale acustico alla velocità</translation>
    </message>
    <message id="IDS_MFDS_DECELTEST">
        <source>Decel Test</source>
        <translation>Prova di decelerazione</translation>
    </message>
    <message id="IDS_MFDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Prova di accelerazione</translation>
    </message>
    <message id="IDS_MFDS_STARTSPEED">
        <source>Start Speed :</source>
        <translation>Velocità iniziale :</translation>
    </message>
    <message id="IDS_MFDS_ENDSPEED">
        <source>End Speed :</source>
        <translation>Velocità finale :</translation>
    </message>
    <message id="IDS_MFDS_DISTANCE">
        <source>Distance :</source>
        <translation>Distanza :</translation>
    </message>
    <message id="IDS_MFDS_TESTN">
        <source>Test %1</source>
        <translation>Prova %1</translation>
    </message>
    <message id="IDS_MFDS_NAME">
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message id="IDS_MFDS_USETRIGGER">
        <source>Use Trigger</source>
        <translation>Usa trigger</translation>
    </message>
    <message id="IDS_MFDS_4PARAMS">
        <source>4 Parameters</source>
        <translation>4 parametri</translation>
    </message>
    <message id="IDS_MFDS_2PARAMS">
        <source>2 Parameters</source>
        <translation>2 parametri</translation>
    </message>
    <message id="IDS_MFDS_CURRENTSELECTION">
        <source>Current Selection</source>
        <translation>Selezione attuale</translation>
    </message>
    <message id="IDS_MFDS_SETPARAMETER">
        <source>Set Parameter</source>
        <translation>Scegli parametro</translation>
    </message>
    <message id="IDS_MFDS_GENERALPARAMS">
        <source>GENERAL PARAMS</source>
        <translation>PARAMETRI GENERALI</translation>
    </message>
    <message id="IDS_MFDS_ACCELPARAMS">
        <source>ACCEL PARAMS</source>
        <translation>PARAMETRI DI ACCELERAZIONE</translation>
    </message>
    <message id="IDS_MFDS_BRAKEPARAMS">
        <source>BRAKE PARAMS</source>
        <translation>PARAMETRI DI FRENATA</translation>
    </message>
    <message id="IDS_MFDS_LAPPARAMS">
        <source>LAP PARAMS</source>
        <translation>PARAMETRI DEL GIRO</translation>
    </message>
    <message id="IDS_MFDS_CANPARAMS">
        <source>CAN PARAMS</source>
        <translation>PARAMETRI CAN</translation>
    </message>
    <message id="IDS_FM_GRAPHDISABLED">
        <source>Graph Disabled</source>
        <translation>Grafico disattivato</translation>
    </message>
    <message id="IDS_FM_GRAPHENABLED">
        <source>Graph Enabled</source>
        <translation>Grafico attivato</translation>
    </message>
    <message id="IDS_FM_LEFTHAND">
        <source>Left Hand</source>
        <translation>Verso sinistra</translation>
    </message>
    <message id="IDS_FM_RIGHTHAND">
        <source>Right Hand</source>
        <translation>Verso destra</translation>
    </message>
    <message id="IDS_FM_DIRECTION">
        <source>Display Direction</source>
        <translation>Direzione di visualizzazione</translation>
    </message>
    <message id="IDS_FM_TIMEBASE">
        <source>Time Base</source>
        <translation>Base dei tempi</translation>
    </message>
    <message id="IDS_FM_VELOCITYRANGE">
        <source>Velocity Range</source>
        <translation>Intervallo di velocità</translation>
    </message>
    <message id="IDS_FM_MODE">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="IDS_FM_SETUPMFD">
        <source>Setup Multifunction Display</source>
        <translation>Imposta display multifunzione</translation>
    </message>
    <message id="IDS_VCI_IDENTIFIER">
        <source>Identifier (hex)</source>
        <translation>Identificatore (hex)</translation>
    </message>
    <message id="IDS_VCI_STARTBIT">
        <source>Start bit</source>
        <translation>Bit iniziale</translation>
    </message>
    <message id="IDS_VCI_LENGTH">
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message id="IDS_VCI_UNSIGNED">
        <source>Unsigned</source>
        <translation>Senza segno</translation>
    </message>
    <message id="IDS_VCI_SIGNED">
        <source>Signed</source>
        <translation>Con segno</translation>
    </message>
    <message id="IDS_VCI_PSEUDOSIGNED">
        <source>Pseudo Signed</source>
        <translation>Pseudo segno</translation>
    </message>
    <message id="IDS_VCI_FLOAT32">
        <source>32-bit float</source>
        <translation>Virgola mobile 32 bit</translation>
    </message>
    <message id="IDS_VCI_FLOAT64">
        <source>64-bit float</source>
        <translation>Virgola mobile 64 bit</translation>
    </message>
    <message id="IDS_VCI_BYTEORDER">
        <source>Byte Order</source>
        <translation>Ordine dei byte</translation>
    </message>
    <message id="IDS_VCI_INTERNAL">
        <source>Internal VCI</source>
        <translation>VCI interna</translation>
    </message>
    <message id="IDS_VCI_ID11">
        <source>11-bit Identifier</source>
        <translation>Identificatore a 11 bit</translation>
    </message>
    <message id="IDS_VCI_ID29">
        <source>29-bit Identifier</source>
        <translation>Identificatore a 29 bit</translation>
    </message>
    <message id="IDS_VCI_BYTEN">
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message id="IDS_VCI_FILTERVCI">
        <source>Corvantis VCI File</source>
        <translation>File VCI Corvantis</translation>
    </message>
    <message id="IDS_VCI_FILTERDBC">
        <source>CAN Database File</source>
        <translation>File database CAN</translation>
    </message>
    <message id="IDS_VCI_OPENERROR">
        <source>Open Error</source>
        <translation>Errore di apertura</translation>
    </message>
    <message id="IDS_VCI_CHANGE">
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="IDS_VCI_DATABASE">
        <source>VCI Database</source>
        <translation>Database VCI</translation>
    </message>
    <message id="IDS_VCI_SELECTHINT">
        <source>Select Required Data by double clicking on it</source>
        <translation>Selezionare il dato voluto con un doppio clic</translation>
    </message>
    <message id="IDS_MOD_FREQRANGE">
        <source>Frequency Range</source>
        <translation>Intervallo di frequenza</translation>
    </message>
    <message id="IDS_MOD_RANGENOTE">
        <source>A new range takes effect only after the unit is power cycled</source>
        <translation>Un nuovo intervallo ha effetto solo dopo aver spento e riacceso il modulo</translation>
    </message>
    <message id="IDS_MOD_MODE">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="IDS_MOD_PPR">
        <source>Pulses per revolution</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message id="IDS_MOD_COUNTERRESET">
        <source>Reset counter on brake trigger</source>
        <translation>Azzera il contatore all'attivazione del freno</translation>
    </message>
    <message id="IDS_MOD_WHEELDIAMETER">
        <source>Wheel diameter (mm)</source>
        <translation>Diametro ruota (mm)</translation>
    </message>
    <message id="IDS_MOD_PULSESPERCC">
        <source>Pulses per cc</source>
        <translation>Impulsi per cm³</translation>
    </message>
    <message id="IDS_MOD_NOSOURCE">
        <source>No source</source>
        <translation>Nessuna sorgente</translation>
    </message>
    <message id="IDS_MOD_FIMCHANNEL4">
        <source>FIM channel 4</source>
        <translation>Canale 4 del FIM</translation>
    </message>
    <message id="IDS_MOD_SPEEDSOURCE">
        <source>Speed source</source>
        <translation>Sorgente di velocità</translation>
    </message>
    <message id="IDS_MOD_TYREWIDTH">
        <source>Width (mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message id="IDS_MOD_TYREHEIGHT">
        <source>Height (%)</source>
        <translation>Altezza (%)</translation>
    </message>
    <message id="IDS_MOD_RIM">
        <source>Rim (inches)</source>
        <translation>Cerchio (pollici)</translation>
    </message>
    <message id="IDS_MOD_DEGC">
        <source>Degrees Celsius</source>
        <translation>Gradi Celsius</translation>
    </message>
    <message id="IDS_MOD_DEGF">
        <source>Degrees Fahrenheit</source>
        <translation>Gradi Fahrenheit</translation>
    </message>
    <message id="IDS_MOD_DEGK">
        <source>Degrees Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message id="IDS_MOD_USERDEFINED">
        <source>User Defined</source>
        <translation>Definito dall'utente</translation>
    </message>
    <message id="IDS_MOD_RPM">
        <source>RPM</source>
        <translation>Giri/min</translation>
    </message>
    <message id="IDS_MOD_SPEEDKMH">
        <source>Speed (Kmh)</source>
        <translation>Velocità (km/h)</translation>
    </message>
    <message id="IDS_MOD_SPEEDMPH">
        <source>Speed(MPH)</source>
        <translation>Velocità (mph)</translation>
    </message>
    <message id="IDS_MOD_PULSECOUNTER">
        <source>Pulse Counter</source>
        <translation>Contatore di impulsi</translation>
    </message>
    <message id="IDS_MOD_LITRESPERHOUR">
        <source>Litres/hr</source>
        <translation>Litri/h</translation>
    </message>
    <message id="IDS_MOD_GALUKPERHOUR">
        <source>Gal(UK)/h</source>
        <translation>Gal(UK)/h</translation>
    </message>
    <message id="IDS_MOD_GALUSPERHOUR">
        <source>Gal(US)/h</source>
        <translation>Gal(US)/h</translation>
    </message>
    <message id="IDS_MOD_LITRES">
        <source>Litres</source>
        <translation>Litri</translation>
    </message>
    <message id="IDS_MOD_GALUK">
        <source>Gal(UK)</source>
        <translation>Gal(UK)</translation>
    </message>
    <message id="IDS_MOD_GALUS">
        <source>Gal(US)</source>
        <translation>Gal(US)</translation>
    </message>
    <message id="IDS_SUM_ZAVOSETTINGS">
        <source>ZAVO Settings</source>
        <translation>Impostazioni ZAVO</translation>
    </message>
    <message id="IDS_SUM_MODULES">
        <source>Corvantis Modules</source>
        <translation>Moduli Corvantis</translation>
    </message>
    <message id="IDS_SUM_FIRMWAREREVISION">
        <source>Firmware Revision</source>
        <translation>Revisione firmware</translation>
    </message>
    <message id="IDS_SUM_SOFTWAREVERSION">
        <source>Software Version</source>
        <translation>Versione del software</translation>
    </message>
    <message id="IDS_SUM_TINDRELSETUP">
        <source>Tindrel Set-Up</source>
        <translation>Impostazione Tindrel</translation>
    </message>
    <message id="IDS_SUM_ZAVOSETUP">
        <source>ZAVO Set-Up</source>
        <translation>Impostazione ZAVO</translation>
    </message>
    <message id="IDS_SUM_LIVEDATA">
        <source>Live Data</source>
        <translation>Dati in tempo reale</translation>
    </message>
    <message id="IDS_SUM_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Grafico in tempo reale</translation>
    </message>
    <message id="IDS_SUM_GRAPHMODULE">
        <source>Graph Module</source>
        <translation>Modulo grafico</translation>
    </message>
    <message id="IDS_SUM_OPERATINGSYSTEM">
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message id="IDS_SUM_PROCESSORTYPE">
        <source>Processor Type</source>
        <translation>Tipo di processore</translation>
    </message>
    <message id="IDS_SUM_PROCESSORSPEED">
        <source>Processor Speed (Approx)</source>
        <translation>Velocità del processore (circa)</translation>
    </message>
    <message id="IDS_SUM_AVAILABLEMEMORY">
        <source>Available Memory</source>
        <translation>Memoria disponibile</translation>
    </message>
    <message id="IDS_SUM_TOTALMEMORY">
        <source>Total Memory</source>
        <translation>Memoria totale</translation>
    </message>
    <message id="IDS_SUM_COMPUTERDETAILS">
        <source>Computer Details</source>
        <translation>Dettagli del computer</translation>
    </message>
    <message id="IDS_NOTAVAILABLEYET">
        <source>Not available yet</source>
        <translation>Non ancora disponibile</translation>
    </message>
    <message id="IDS_SUM_CONFIG">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_NOTEXTEDITOR">
        <source>No text editor was found to open %1. Set VISUAL or EDITOR to your editor, or choose a default application for text files.</source>
        <translation>Nessun editor di testo trovato per aprire %1. Indicare il proprio editor in VISUAL o EDITOR, oppure scegliere un'applicazione predefinita per i file di testo.</translation>
    </message>
    <message id="IDS_NOTERMINAL">
        <source>No terminal emulator was found to run the text editor for %1. Install a terminal emulator, or choose a desktop application for text files.</source>
        <translation>Nessun emulatore di terminale trovato per eseguire l'editor di testo per %1. Installare un emulatore di terminale, oppure scegliere un'applicazione desktop per i file di testo.</translation>
    </message>
    <message id="IDS_NOPDFVIEWER">
        <source>No program could be started to show %1. Install a PDF viewer, or choose a default application for PDF files.</source>
        <translation>Impossibile avviare un programma per mostrare %1. Installare un visualizzatore PDF, oppure scegliere un'applicazione predefinita per i file PDF.</translation>
    </message>
    <message id="IDS_ZR_RUNNUMBER">
        <source>Run %1</source>
        <translation>Prova %1</translation>
    </message>
    <message id="IDS_ZR_YES">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="IDS_ZR_NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="IDS_FILEISFOLDER">
        <source>This is a folder, not a file.</source>
        <translation>Questa è una cartella, non un file.</translation>
    </message>
    <message id="IDS_FILENOTREADABLE">
        <source>You are not allowed to read this file.</source>
        <translation>Non si dispone dell'autorizzazione a leggere questo file.</translation>
    </message>
    <message id="IDS_FILETOOLARGE">
        <source>The file is too large to be a file of this kind.</source>
        <translation>Il file è troppo grande per un file di questo tipo.</translation>
    </message>
    <message id="IDS_RZ_RESETF7">
        <source>Reset [F7]</source>
        <translation>Azzera [F7]</translation>
    </message>
    <message id="IDS_RZ_RESETDIRECTIONF8">
        <source>Reset direction [F8]</source>
        <translation>Azzera direzione [F8]</translation>
    </message>
    <message id="IDS_CMS_NOTSETTINGS">
        <source>It is not a module settings file: its first line gives no unit type and serial number.</source>
        <translation>Non è un file di impostazioni del modulo: la sua prima riga non indica il tipo di unità e il numero di serie.</translation>
    </message>
</context>
</TS>
