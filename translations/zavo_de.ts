<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="IDS_PLOTMODULE_MISSING">
        <source>The graph module could not be loaded.</source>
        <translation>Das Grafikmodul konnte nicht geladen werden.</translation>
    </message>
    <message id="IDS_SPLIT">
        <source>Split</source>
        <translation>Zwischenzeit</translation>
    </message>
    <message id="IDS_BUTTONTEXTON">
        <source>Button Text ON</source>
        <translation>Schaltflächentext EIN</translation>
    </message>
    <message id="IDS_BUTTONTEXTOFF">
        <source>Button Text OFF</source>
        <translation>Schaltflächentext AUS</translation>
    </message>
    <message id="IDS_FORMULAERROR">
        <source>Error in formula.</source>
        <translation>Fehler in der Formel.</translation>
    </message>
    <message id="IDS_SETTINGSDAMAGED">
        <source>The settings file was damaged and has been kept as %1. Default settings are used.</source>
        <translation>Die Einstellungsdatei war beschädigt und wurde als %1 aufbewahrt. Es werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message id="IDS_CALC_CENTRELINEDEVIATION">
        <source>Calculating Centre Line Deviation</source>
        <translation>Berechnung der Mittellinienabweichung</translation>
    </message>
    <message id="IDS_LINES_LOADED">
        <source>Lines Loaded :</source>
        <translation>Geladene Zeilen :</translation>
    </message>
    <message id="IDS_ABORT">
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="IDS_ABOUT">
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message id="IDS_ABOUT_CAPTION">
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message id="IDS_ABOUT_PROCESSOR">
        <source>Processor : %1</source>
        <translation>Prozessor : %1</translation>
    </message>
    <message id="IDS_ABOUT_CPUSPEED">
        <source>Processor Speed (Approx): %1</source>
        <translation>Prozessorgeschwindigkeit (ca.): %1</translation>
    </message>
    <message id="IDS_ABOUT_EMAIL">
        <source>email : %1</source>
        <translation>E-Mail : %1</translation>
    </message>
    <message id="IDS_ABOUT_WEBSITE">
        <source>website : %1</source>
        <translation>Website : %1</translation>
    </message>
    <message id="IDS_ABOUT_CREDITS">
        <source>CREDITS</source>
        <translation>DANKSAGUNG</translation>
    </message>
    <message id="IDS_ABOUT_WRITTENBY">
        <source>Written by the Corvantis software team</source>
        <translation>Geschrieben vom Softwareteam von Corvantis</translation>
    </message>
    <message id="IDS_APPENDTOMAIN">
        <source>Append file to Main</source>
        <translation>Datei an Hauptdatei anhängen</translation>
    </message>
    <message id="IDS_ARRANGEWINDOWS">
        <source>Arrange Windows</source>
        <translation>Fenster anordnen</translation>
    </message>
    <message id="IDS_AUTOSAVE">
        <source>AutoSave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message id="IDS_BETARELEASE">
        <source>BETA RELEASE</source>
        <translation>BETA-VERSION</translation>
    </message>
    <message id="IDS_BINARYFILES">
        <source>Binary Files</source>
        <translation>Binärdateien</translation>
    </message>
    <message id="IDS_BODYANGLECHANNELS">
        <source>Body Angle Channels</source>
        <translation>Karosseriewinkel-Kanäle</translation>
    </message>
    <message id="IDS_CANNOTOPENFILE">
        <source>The file could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message id="IDS_CANNOTOPENYET">
        <source>%1 cannot be opened: this part of the program is not available yet.</source>
        <translation>%1 kann nicht geöffnet werden: Dieser Programmteil ist noch nicht verfügbar.</translation>
    </message>
    <message id="IDS_CIRCUITFILES">
        <source>Circuit files</source>
        <translation>Streckendateien</translation>
    </message>
    <message id="IDS_CLEAR">
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message id="IDS_COLDSTART">
        <source>ColdStart</source>
        <translation>Kaltstart</translation>
    </message>
    <message id="IDS_CONFIG">
        <source>Config</source>
        <translation>Konfig.</translation>
    </message>
    <message id="IDS_CORVANTISDATAFILES">
        <source>Corvantis Data Files</source>
        <translation>Corvantis-Datendateien</translation>
    </message>
    <message id="IDS_CREATECHANNELS">
        <source>Create Channels</source>
        <translation>Kanäle erzeugen</translation>
    </message>
    <message id="IDS_CURRENTFILE">
        <source>Current File:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message id="IDS_DATAFILES">
        <source>Data Files</source>
        <translation>Datendateien</translation>
    </message>
    <message id="IDS_DEVIATIONSETUP">
        <source>Centre line deviation set-up</source>
        <translation>Einstellung Mittellinienabweichung</translation>
    </message>
    <message id="IDS_ENGLISH">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="IDS_EXPORT">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="IDS_FEET">
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message id="IDS_FILE">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="IDS_QT_FOLDER">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="IDS_QT_DRIVE">
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message id="IDS_QT_SHORTCUT">
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message id="IDS_QT_UNKNOWN">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="IDS_FILEREPAIR">
        <source>File Repair</source>
        <translation>Dateireparatur</translation>
    </message>
    <message id="IDS_FRENCH">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="IDS_GERMAN">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="IDS_GRAPH">
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message id="IDS_HELP">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="IDS_IMPORTDATA">
        <source>Import Data</source>
        <translation>Daten importieren</translation>
    </message>
    <message id="IDS_INTERNETCONNECTION">
        <source>Internet Connection</source>
        <translation>Internetverbindung</translation>
    </message>
    <message id="IDS_ITALIAN">
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message id="IDS_KALMANFILTER">
        <source>Kalman Filter</source>
        <translation>Kalman-Filter</translation>
    </message>
    <message id="IDS_KMH">
        <source>Km/h</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_KNOTS">
        <source>knots</source>
        <translation>Knoten</translation>
    </message>
    <message id="IDS_KSLOAD_HINT">
        <source>Load 'ksn' file into all modules</source>
        <translation>'ksn'-Datei in alle Module laden</translation>
    </message>
    <message id="IDS_LANGUAGE">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="IDS_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Rundenzeitmessung</translation>
    </message>
    <message id="IDS_LOAD">
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message id="IDS_LOADALL">
        <source>Load All</source>
        <translation>Alle laden</translation>
    </message>
    <message id="IDS_LOADCIRCUITMAP">
        <source>Load Circuit Map</source>
        <translation>Streckenplan laden</translation>
    </message>
    <message id="IDS_LOADCOMPARE1">
        <source>Load Compare File 1</source>
        <translation>Vergleichsdatei 1 laden</translation>
    </message>
    <message id="IDS_LOADCOMPARE2">
        <source>Load Compare File 2</source>
        <translation>Vergleichsdatei 2 laden</translation>
    </message>
    <message id="IDS_LOADCOMPARE3">
        <source>Load Compare File 3</source>
        <translation>Vergleichsdatei 3 laden</translation>
    </message>
    <message id="IDS_LOADINGGRAPHMODULE">
        <source>Loading graph module</source>
        <translation>Grafikmodul wird geladen</translation>
    </message>
    <message id="IDS_LOADINGREPGEN">
        <source>Loading report generator</source>
        <translation>Berichtsgenerator wird geladen</translation>
    </message>
    <message id="IDS_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Speicher</translation>
    </message>
    <message id="IDS_METRES">
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message id="IDS_MPH">
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_NEWWINDOW">
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message id="IDS_NOCOMMS">
        <source>No serial data</source>
        <translation>Keine seriellen Daten</translation>
    </message>
    <message id="IDS_NOFILELOADED">
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message id="IDS_NOTAVAILABLE">
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message id="IDS_OPENINTEXTEDITOR">
        <source>Open In Text Editor</source>
        <translation>Im Texteditor öffnen</translation>
    </message>
    <message id="IDS_OPTIONS">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="IDS_PCFILEMANAGER">
        <source>PC File Manager</source>
        <translation>PC-Dateiverwaltung</translation>
    </message>
    <message id="IDS_PDFFILES">
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message id="IDS_PELLARMONTMANUAL">
        <source>Pellarmont Manual</source>
        <translation>Pellarmont-Handbuch</translation>
    </message>
    <message id="IDS_PLEASEWAIT">
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message id="IDS_RADIUSOFTURN">
        <source>Radius of Turn set-up</source>
        <translation>Einstellung Kurvenradius</translation>
    </message>
    <message id="IDS_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Echtzeitdarstellung</translation>
    </message>
    <message id="IDS_RELOAD_FILE">
        <source>Please reload file in order for changes to take effect</source>
        <translation>Bitte laden Sie die Datei neu, damit die Änderungen wirksam werden</translation>
    </message>
    <message id="IDS_REPORTGENERATOR">
        <source>Report Generator</source>
        <translation>Berichtsgenerator</translation>
    </message>
    <message id="IDS_RESTART">
        <source>You must now restart for your changes to take effect</source>
        <translation>Sie müssen das Programm jetzt neu starten, damit Ihre Änderungen wirksam werden</translation>
    </message>
    <message id="IDS_RUNONFILELOAD">
        <source>Run on file load</source>
        <translation>Beim Laden der Datei ausführen</translation>
    </message>
    <message id="IDS_RUNTIME">
        <source>Run Time (secs):</source>
        <translation>Laufzeit (s):</translation>
    </message>
    <message id="IDS_SAVE">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="IDS_SAVECOMPARE1">
        <source>Save Compare Run 1</source>
        <translation>Vergleichslauf 1 speichern</translation>
    </message>
    <message id="IDS_SAVECOMPARE2">
        <source>Save Compare Run 2</source>
        <translation>Vergleichslauf 2 speichern</translation>
    </message>
    <message id="IDS_SAVECOMPARE3">
        <source>Save Compare Run 3</source>
        <translation>Vergleichslauf 3 speichern</translation>
    </message>
    <message id="IDS_SELECTCOMPORT">
        <source>Please select a COM Port</source>
        <translation>Bitte wählen Sie einen COM-Port</translation>
    </message>
    <message id="IDS_SHOWBUTTONTEXT">
        <source>Show Button Text</source>
        <translation>Schaltflächentext anzeigen</translation>
    </message>
    <message id="IDS_SOFTWAREMANUAL">
        <source>Software Manual</source>
        <translation>Software-Handbuch</translation>
    </message>
    <message id="IDS_SOURCE">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="IDS_SOURCECOLON">
        <source>Source :</source>
        <translation>Quelle :</translation>
    </message>
    <message id="IDS_SOURCEDETAIL">
        <source>Source Detail</source>
        <translation>Quellendetails</translation>
    </message>
    <message id="IDS_SOURCENOTSWITCHED">
        <source>%1 was not opened because the live source could not be switched to file.</source>
        <translation>%1 wurde nicht geöffnet, weil die Live-Quelle nicht auf Datei umgeschaltet werden konnte.</translation>
    </message>
    <message id="IDS_STARTFINISHSPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Start / Ziel &amp;&amp; Zwischenzeiten</translation>
    </message>
    <message id="IDS_SUMMARY">
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message id="IDS_TELEMETRYMODE">
        <source>Telemetry Mode</source>
        <translation>Telemetriemodus</translation>
    </message>
    <message id="IDS_TERMINAL">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="IDS_TOGOOGLEEARTH">
        <source>To Google Earth</source>
        <translation>Nach Google Earth</translation>
    </message>
    <message id="IDS_TOMAPPINGSOFTWARE">
        <source>To Mapping Software</source>
        <translation>An Kartensoftware</translation>
    </message>
    <message id="IDS_TOOLS">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="IDS_TOTRACKVISION">
        <source>To TrackVision</source>
        <translation>Nach TrackVision</translation>
    </message>
    <message id="IDS_UNDQSETUP">
        <source>Tindrel Set-up</source>
        <translation>Tindrel-Einrichtung</translation>
    </message>
    <message id="IDS_UNITS">
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message id="IDS_UNKNOWNFILEKIND">
        <source>%1 cannot be opened: the program does not know files of this kind.</source>
        <translation>%1 kann nicht geöffnet werden: Das Programm kennt diese Dateiart nicht.</translation>
    </message>
    <message id="IDS_WIDESCREEN">
        <source>WideScreen</source>
        <translation>Breitbild</translation>
    </message>
    <message id="IDS_ZAVOBINARYFILES">
        <source>ZAVO Teko Binary Files</source>
        <translation>ZAVO-Teko-Binärdateien</translation>
    </message>
    <message id="IDS_ZAVODATAFILES">
        <source>ZAVO Data Files</source>
        <translation>ZAVO-Datendateien</translation>
    </message>
    <message id="IDS_ZAVOSETUP">
        <source>ZAVO Set-up</source>
        <translation>ZAVO-Einrichtung</translation>
    </message>
    <message id="IDS_CANT_OPEN">
        <source>Can't open</source>
        <translation>Öffnen nicht möglich:</translation>
    </message>
    <message id="IDS_INVALID_FILE">
        <source>Invalid file type</source>
        <translation>Ungültiger Dateityp</translation>
    </message>
    <message id="IDS_NODATAINFILE">
        <source>File contains no data</source>
        <translation>Die Datei enthält keine Daten</translation>
    </message>
    <message id="IDS_FILELOADABORT">
        <source>File load aborted</source>
        <translation>Laden der Datei abgebrochen</translation>
    </message>
    <message id="IDS_APPENDLOGRATEERROR">
        <source>Log Rate differs to loaded file, Do you wish to continue?</source>
        <translation>Die Aufzeichnungsrate weicht von der geladenen Datei ab. Möchten Sie fortfahren?</translation>
    </message>
    <message id="IDS_LINE_ERROR">
        <source>Error in File Data Line</source>
        <translation>Fehler in Datenzeile der Datei</translation>
    </message>
    <message id="IDS_SATSDROPOUTWARNING">
        <source>This file contains dropouts</source>
        <translation>Diese Datei enthält Signalausfälle</translation>
    </message>
    <message id="IDS_REPAIRWITHKALMAN">
        <source>Please use Kalman Filter to repair</source>
        <translation>Bitte reparieren Sie sie mit dem Kalman-Filter</translation>
    </message>
    <message id="IDS_USEFILEREPAIR">
        <source>Please use File Repair in the Tools menu</source>
        <translation>Bitte verwenden Sie „Datei reparieren“ im Menü Werkzeuge</translation>
    </message>
    <message id="IDS_BUFFEROVERFLOW">
        <source>ZAVO Buffer Overflow - Data is not complete and may contain gaps</source>
        <translation>ZAVO-Pufferüberlauf - Die Daten sind unvollständig und können Lücken enthalten</translation>
    </message>
    <message id="IDS_LOGRATE_ERROR2">
        <source>Lograte Error</source>
        <translation>Fehler der Aufzeichnungsrate</translation>
    </message>
    <message id="IDS_ENTER_LOGRATE">
        <source>Please enter lograte (Hz) for file</source>
        <translation>Bitte geben Sie die Aufzeichnungsrate (Hz) der Datei ein</translation>
    </message>
    <message id="IDS_LOADING_INTO_MEMORY">
        <source>Loading file into memory</source>
        <translation>Datei wird in den Speicher geladen</translation>
    </message>
    <message id="IDS_PREPARING">
        <source>Preparing</source>
        <translation>Vorbereitung</translation>
    </message>
    <message id="IDS_LOADING">
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message id="IDS_TIMELEFT">
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message id="IDS_SECONDS">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="IDS_CALC_TURNRADIUS">
        <source>Calculating Radius of Turn</source>
        <translation>Kurvenradius wird berechnet</translation>
    </message>
    <message id="IDS_CALC_RELHEIGHT">
        <source>Calculating Relative Height</source>
        <translation>Relative Höhe wird berechnet</translation>
    </message>
    <message id="IDS_FILEINFO">
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message id="IDS_FILENAME">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="IDS_FILEDIRECTORY">
        <source>File directory</source>
        <translation>Dateiverzeichnis</translation>
    </message>
    <message id="IDS_FILESIZE">
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message id="IDS_KB">
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message id="IDS_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message id="IDS_REPORTRUNTIME">
        <source>Run Time</source>
        <translation>Laufzeit</translation>
    </message>
    <message id="IDS_TOTALCHANNELSLOADED">
        <source>Total number of channels loaded</source>
        <translation>Gesamtzahl der geladenen Kanäle</translation>
    </message>
    <message id="IDS_CANCHANNELSLOADED">
        <source>Number of CAN Channels loaded</source>
        <translation>Anzahl der geladenen CAN-Kanäle</translation>
    </message>
    <message id="IDS_LINESLOADED">
        <source>Number of data lines loaded</source>
        <translation>Anzahl der geladenen Datenzeilen</translation>
    </message>
    <message id="IDS_DROPOUT">
        <source>Number of dropouts</source>
        <translation>Anzahl der Signalausfälle</translation>
    </message>
    <message id="IDS_TIMEERROR">
        <source>Number of lines not logged at sample rate</source>
        <translation>Anzahl der nicht mit der Abtastrate aufgezeichneten Zeilen</translation>
    </message>
    <message id="IDS_TIMEGAPS">
        <source>Gaps in time</source>
        <translation>Lücken in der Zeit</translation>
    </message>
    <message id="IDS_CLOCKRESTARTS">
        <source>Times the clock was set back</source>
        <translation>Anzahl der Zurückstellungen der Uhr</translation>
    </message>
    <message id="IDS_BADLINES">
        <source>Number of lines not loaded due to errors</source>
        <translation>Anzahl der wegen Fehlern nicht geladenen Zeilen</translation>
    </message>
    <message id="IDS_BUFFER_OVERFLOW">
        <source>Number of buffer overflow occurrences</source>
        <translation>Anzahl der Pufferüberläufe</translation>
    </message>
    <message id="IDS_RUNCOUNT">
        <source>Number of separate runs</source>
        <translation>Anzahl der getrennten Fahrten</translation>
    </message>
    <message id="IDS_FILEERROR">
        <source>File Errors</source>
        <translation>Dateifehler</translation>
    </message>
    <message id="IDS_TOOMANYERRORS">
        <source>There are over 100 errors in this file - only listing first 100</source>
        <translation>Diese Datei enthält über 100 Fehler - nur die ersten 100 werden aufgeführt</translation>
    </message>
    <message id="IDS_INFORMATION">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="IDS_FILESUMMARY">
        <source>File Summary</source>
        <translation>Dateiübersicht</translation>
    </message>
    <message id="IDS_PRINTREPORT">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="IDS_CLOSEREPORT">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="IDS_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>Keine Antwort vom ZAVO</translation>
    </message>
    <message id="IDS_TDLNORESPONSE">
        <source>No response from Tindrel</source>
        <translation>Keine Antwort vom Tindrel</translation>
    </message>
    <message id="IDS_CHECKSUM_ERROR">
        <source>Checksum Error</source>
        <translation>Prüfsummenfehler</translation>
    </message>
    <message id="IDS_ERROR">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="IDS_RESPONSE_LENGTH_ERR">
        <source>Error - Incorrect response length</source>
        <translation>Fehler - falsche Antwortlänge</translation>
    </message>
    <message id="IDS_INCORRECT_RESPONSE">
        <source>Incorrect response from ZAVO</source>
        <translation>Falsche Antwort vom ZAVO</translation>
    </message>
    <message id="IDS_TDLINCORRECT_RESPONSE">
        <source>Incorrect response from Tindrel</source>
        <translation>Falsche Antwort vom Tindrel</translation>
    </message>
    <message id="IDS_LOCKED">
        <source>Error - Unit Locked!</source>
        <translation>Fehler - Gerät gesperrt!</translation>
    </message>
    <message id="IDS_UNLOCKFAIL">
        <source>Unlock failure</source>
        <translation>Entsperren fehlgeschlagen</translation>
    </message>
    <message id="IDS_QUIET_FAIL">
        <source>Quiet command failed</source>
        <translation>Befehl zum Abschalten der Daten fehlgeschlagen</translation>
    </message>
    <message id="IDS_REMOVE_CF">
        <source>If using Compact Flash please remove and try again</source>
        <translation>Falls eine Compact-Flash-Karte steckt, bitte entfernen und erneut versuchen</translation>
    </message>
    <message id="IDS_NOISE_FAIL">
        <source>Noise command failed</source>
        <translation>Befehl zum Einschalten der Daten fehlgeschlagen</translation>
    </message>
    <message id="IDS_POWERCYCLE">
        <source>Please power cycle unit after leaving set-up</source>
        <translation>Bitte das Gerät nach dem Verlassen der Einrichtung aus- und wieder einschalten</translation>
    </message>
    <message id="IDS_NOSERIAL">
        <source>Unable to read serial number</source>
        <translation>Seriennummer kann nicht gelesen werden</translation>
    </message>
    <message id="IDS_RAMTEST">
        <source>Performing RAM Test</source>
        <translation>RAM-Test läuft</translation>
    </message>
    <message id="IDS_REMOVECF">
        <source>Please remove compact flash card</source>
        <translation>Bitte die Compact-Flash-Karte entfernen</translation>
    </message>
    <message id="IDS_INSERTCF">
        <source>Please insert compact flash card</source>
        <translation>Bitte die Compact-Flash-Karte einstecken</translation>
    </message>
    <message id="IDS_RTCSET">
        <source>ZAVO time and date set</source>
        <translation>Datum und Uhrzeit des ZAVO eingestellt</translation>
    </message>
    <message id="IDS_TDLBOX_RTCSET">
        <source>Tindrel time and date set</source>
        <translation>Datum und Uhrzeit des Tindrel eingestellt</translation>
    </message>
    <message id="IDS_SCANCAN_FAIL">
        <source>An error occurred whilst scanning for Corvantis modules</source>
        <translation>Beim Suchen nach Corvantis-Modulen ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_REINITCAN_ERR">
        <source>An error occurred whilst reinitialising CAN</source>
        <translation>Beim Neuinitialisieren des CAN ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_SPEEDSENSOR">
        <source>Speed Sensor detected</source>
        <translation>Geschwindigkeitssensor erkannt</translation>
    </message>
    <message id="IDS_COMMSOK">
        <source>Serial data OK</source>
        <translation>Serielle Daten OK</translation>
    </message>
    <message id="IDS_COMBUFFULL">
        <source>COMM Buffer full</source>
        <translation>COM-Puffer voll</translation>
    </message>
    <message id="IDS_UNABLETOOPENCOMPORT">
        <source>Unable to open COM port</source>
        <translation>COM-Anschluss kann nicht geöffnet werden</translation>
    </message>
    <message id="IDS_COMPORT">
        <source>COM Port</source>
        <translation>COM-Anschluss</translation>
    </message>
    <message id="IDS_OTHERPORT">
        <source>Other port...</source>
        <translation>Anderer Anschluss...</translation>
    </message>
    <message id="IDS_DEVICEPATH">
        <source>Device path of the port:</source>
        <translation>Gerätepfad des Anschlusses:</translation>
    </message>
    <message id="IDS_CONNECTED">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="IDS_NOTCONNECTED">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="IDS_CLIENTERROR">
        <source>An error has occurred.  Ensure the ZAVO server software is running</source>
        <translation>Ein Fehler ist aufgetreten.  Bitte prüfen, ob die ZAVO-Serversoftware läuft</translation>
    </message>
    <message id="IDS_SERVERERROR">
        <source>An error has occurred.  Ensure the ZAVO client software is active</source>
        <translation>Ein Fehler ist aufgetreten.  Bitte prüfen, ob die ZAVO-Clientsoftware aktiv ist</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TITLE">
        <source>Warning COM Buffer full</source>
        <translation>Warnung: COM-Puffer voll</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TEXT">
        <source>The COM port buffer is full.

To ensure no data is lost please close 
any live data windows and all other applications</source>
        <translation>Der Puffer des COM-Anschlusses ist voll.

Damit keine Daten verloren gehen, bitte 
alle Live-Datenfenster und alle anderen Anwendungen schließen</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_DONTSHOW">
        <source>Dont Show this warning again this session</source>
        <translation>Diese Warnung in dieser Sitzung nicht mehr anzeigen</translation>
    </message>
    <message id="IDS_CANTCREATE">
        <source>Unable to create</source>
        <translation>Erstellen nicht möglich:</translation>
    </message>
    <message id="IDS_DEGREES">
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message id="IDS_INVALIDFILE">
        <source>An error occurred whilst loading split information, the file is invalid</source>
        <translation>Beim Laden der Zwischenzeiten ist ein Fehler aufgetreten, die Datei ist ungültig</translation>
    </message>
    <message id="IDS_REPLACEQUERY">
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message id="IDS_SAVEFAILED">
        <source>The file could not be saved; the file already there is unchanged:</source>
        <translation>Die Datei konnte nicht gespeichert werden; die vorhandene Datei ist unverändert:</translation>
    </message>
    <message id="IDS_UNKNOWNFILETYPE">
        <source>Unknown file type</source>
        <translation>Unbekannter Dateityp</translation>
    </message>
    <message id="IDS_TRACKS">
        <source>Tracks</source>
        <translation>Strecken</translation>
    </message>
    <message id="IDS_SPLITS">
        <source>Splits</source>
        <translation>Zwischenzeiten</translation>
    </message>
    <message id="IDS_START">
        <source>Start / Finish</source>
        <translation>Start / Ziel</translation>
    </message>
    <message id="IDS_FINISH">
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message id="IDS_BRAKE">
        <source>Brake Trigger</source>
        <translation>Bremsauslöser</translation>
    </message>
    <message id="IDS_MAINRUNEXCEEDSKMLSIZE">
        <source>Main run file size exceeds maximum KML file size</source>
        <translation>Die Größe der Hauptdatei überschreitet die maximale KML-Dateigröße</translation>
    </message>
    <message id="IDS_AUTOSUBSAMPLE">
        <source>Automatically subsampling file</source>
        <translation>Datei wird automatisch unterabgetastet</translation>
    </message>
    <message id="IDS_COMPARERUNEXCEEDSKMLSIZE">
        <source>Compare run</source>
        <translation>Vergleichslauf</translation>
    </message>
    <message id="IDS_EXCEEDSKMLSIZE">
        <source>file size exceeds maximum KML file size</source>
        <translation>Dateigröße überschreitet die maximale KML-Dateigröße</translation>
    </message>
    <message id="IDS_INCORRECTFILEFORMAT">
        <source>Incorrect file format</source>
        <translation>Falsches Dateiformat</translation>
    </message>
    <message id="IDS_XOFFSET">
        <source>Enter X (Latitude) offset</source>
        <translation>X-Versatz (Breitengrad) eingeben</translation>
    </message>
    <message id="IDS_YOFFSET">
        <source>Enter Y (Longitude) offset</source>
        <translation>Y-Versatz (Längengrad) eingeben</translation>
    </message>
    <message id="IDS_OFFSET">
        <source>Enter offset in</source>
        <translation>Versatz eingeben in</translation>
    </message>
    <message id="IDS_EXPORTINGDATA">
        <source>Exporting Data</source>
        <translation>Daten werden exportiert</translation>
    </message>
    <message id="IDS_SELECTITEMSTOEXPORT">
        <source>Select items to export</source>
        <translation>Zu exportierende Elemente wählen</translation>
    </message>
    <message id="IDS_GOOGLEEARTHKML">
        <source>Google Earth KML</source>
        <translation>Google Earth KML</translation>
    </message>
    <message id="IDS_SELECTEXPORTRATE">
        <source>Select Export Rate</source>
        <translation>Exportrate wählen</translation>
    </message>
    <message id="IDS_EVERYTRIGGER">
        <source>Every trigger event</source>
        <translation>Jedes Auslöseereignis</translation>
    </message>
    <message id="IDS_EVERY1MIN">
        <source>Every 1 minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message id="IDS_EVERY10SECS">
        <source>Every 10 seconds</source>
        <translation>Alle 10 Sekunden</translation>
    </message>
    <message id="IDS_EVERY5SECS">
        <source>Every 5 seconds</source>
        <translation>Alle 5 Sekunden</translation>
    </message>
    <message id="IDS_EVERY1SEC">
        <source>Every 1 second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message id="IDS_EVERY5Hz">
        <source>Every 5 Hz</source>
        <translation>Alle 5 Hz</translation>
    </message>
    <message id="IDS_EVERY20Hz">
        <source>Every 20 Hz</source>
        <translation>Alle 20 Hz</translation>
    </message>
    <message id="IDS_EVERY100Hz">
        <source>Every 100 Hz</source>
        <translation>Alle 100 Hz</translation>
    </message>
    <message id="IDS_TEXTDOCUMENT">
        <source>Text Document</source>
        <translation>Textdokument</translation>
    </message>
    <message id="IDS_NORUNDATA">
        <source>Selected run contains no data - aborting file save</source>
        <translation>Der gewählte Lauf enthält keine Daten - Speichern abgebrochen</translation>
    </message>
    <message id="IDS_FILEEXISTS">
        <source>already exists</source>
        <translation>existiert bereits</translation>
    </message>
    <message id="IDS_QUITLOAD">
        <source>Cancel file save?</source>
        <translation>Speichern der Datei abbrechen?</translation>
    </message>
    <message id="IDS_LINES_SAVED">
        <source>Lines Saved :</source>
        <translation>Gespeicherte Zeilen :</translation>
    </message>
    <message id="IDS_COMMADELIMITED">
        <source>Comma delimited</source>
        <translation>Kommagetrennt</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="IDS_CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="IDS_SAVING">
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message id="IDS_MEASURED">
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message id="IDS_PREKALMAN">
        <source>Pre-Kalman Filter</source>
        <translation>Vor dem Kalman-Filter</translation>
    </message>
    <message id="IDS_CALCULATED">
        <source>Calculated</source>
        <translation>Berechnet</translation>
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
        <translation>Kommentare</translation>
    </message>
    <message id="IDS_SAVE_SATS">
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message id="IDS_SAVE_TIME">
        <source>GPS UTC Time</source>
        <translation>GPS-UTC-Zeit</translation>
    </message>
    <message id="IDS_SAVE_LAT">
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message id="IDS_SAVE_LONG">
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message id="IDS_SAVE_VEL">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_SAVE_HEAD">
        <source>Heading</source>
        <translation>Kurs</translation>
    </message>
    <message id="IDS_SAVE_HEIGHT">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="IDS_SAVE_ZVEL">
        <source>Vertical Velocity</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_SAVE_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Geschwindigkeitsqualität</translation>
    </message>
    <message id="IDS_SAVE_EVENT1">
        <source>Trigger Event Time</source>
        <translation>Zeit des Auslöseereignisses</translation>
    </message>
    <message id="IDS_SAVE_GPSLONGACC">
        <source>GPS Longacc</source>
        <translation>GPS-Längsbeschl.</translation>
    </message>
    <message id="IDS_SAVE_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>GPS-Querbeschl.</translation>
    </message>
    <message id="IDS_SAVE_GLONASSSATS">
        <source>Glonass Sats</source>
        <translation>Glonass-Satelliten</translation>
    </message>
    <message id="IDS_SAVE_GPSSATS">
        <source>GPS Sats</source>
        <translation>GPS-Satelliten</translation>
    </message>
    <message id="IDS_SAVE_YAW">
        <source>Yaw Rate</source>
        <translation>Gierrate</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW">
        <source>Latacc From Yaw</source>
        <translation>Querbeschl. aus Gierrate</translation>
    </message>
    <message id="IDS_SAVE_YAW2">
        <source>Yaw Rate 2</source>
        <translation>Gierrate 2</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW2">
        <source>Latacc From Yaw 2</source>
        <translation>Querbeschl. aus Gierrate 2</translation>
    </message>
    <message id="IDS_SAVE_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_SAVE_PITCH">
        <source>Pitch</source>
        <translation>Nicken</translation>
    </message>
    <message id="IDS_SAVE_ROLL">
        <source>Roll</source>
        <translation>Rollen</translation>
    </message>
    <message id="IDS_SAVE_YAWANGLE">
        <source>Yaw</source>
        <translation>Gieren</translation>
    </message>
    <message id="IDS_SAVE_DIST">
        <source>Distance Travelled</source>
        <translation>Zurückgelegte Strecke</translation>
    </message>
    <message id="IDS_SAVE_GPSDIST">
        <source>GPS Distance</source>
        <translation>GPS-Distanz</translation>
    </message>
    <message id="IDS_SAVE_INCTIME">
        <source>Incremental Time</source>
        <translation>Inkrementelle Zeit</translation>
    </message>
    <message id="IDS_SAVE_XY">
        <source>(x, y) in metres</source>
        <translation>(x, y) in Metern</translation>
    </message>
    <message id="IDS_XYFEET">
        <source>(x, y) in feet</source>
        <translation>(x, y) in Fuß</translation>
    </message>
    <message id="IDS_SAVE_LONGG">
        <source>Longitudinal g</source>
        <translation>Längs-g</translation>
    </message>
    <message id="IDS_SAVE_LATG">
        <source>Lateral g</source>
        <translation>Quer-g</translation>
    </message>
    <message id="IDS_SAVE_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Relative Höhe</translation>
    </message>
    <message id="IDS_SAVE_ABSHEAD">
        <source>Absolute Heading</source>
        <translation>Absoluter Kurs</translation>
    </message>
    <message id="IDS_SAVE_SLIP">
        <source>Slip Angle</source>
        <translation>Schwimmwinkel</translation>
    </message>
    <message id="IDS_SAVE_TURNRADIUS">
        <source>Radius Of Turn</source>
        <translation>Kurvenradius</translation>
    </message>
    <message id="IDS_SAVE_CLD">
        <source>Centre Line Deviation</source>
        <translation>Abweichung von der Mittellinie</translation>
    </message>
    <message id="IDS_SAVE_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Lösungstyp</translation>
    </message>
    <message id="IDS_SAVE_VIDEODATA">
        <source>Video Data</source>
        <translation>Videodaten</translation>
    </message>
    <message id="IDS_SAVE_FILEINDEX">
        <source>File Index</source>
        <translation>Dateiindex</translation>
    </message>
    <message id="IDS_SAVE_SYNCTIME">
        <source>Sync Time</source>
        <translation>Synchronisationszeit</translation>
    </message>
    <message id="IDS_MINUTE">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="IDS_MINUTES">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="IDS_CURSOR">
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message id="IDS_SPEED">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_DISTANCE">
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message id="IDS_TIME">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="IDS_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Querbeschleunigung</translation>
    </message>
    <message id="IDS_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Längsbeschleunigung</translation>
    </message>
    <message id="IDS_HEADING">
        <source>Heading</source>
        <translation>Kurs</translation>
    </message>
    <message id="IDS_COMPASS_N">
        <source>N</source>
        <translation>N</translation>
    </message>
    <message id="IDS_COMPASS_NE">
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message id="IDS_COMPASS_E">
        <source>E</source>
        <translation>O</translation>
    </message>
    <message id="IDS_COMPASS_SE">
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message id="IDS_COMPASS_S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="IDS_COMPASS_SW">
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message id="IDS_COMPASS_W">
        <source>W</source>
        <translation>W</translation>
    </message>
    <message id="IDS_COMPASS_NW">
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message id="IDS_HEIGHT">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="IDS_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Relative Höhe</translation>
    </message>
    <message id="IDS_ZVEL">
        <source>Vertical Speed</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_SATS">
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message id="IDS_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Glonass-Satelliten</translation>
    </message>
    <message id="IDS_GPSSATS">
        <source>GPS Satellites</source>
        <translation>GPS-Satelliten</translation>
    </message>
    <message id="IDS_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Gierrate</translation>
    </message>
    <message id="IDS_YAWLATACC">
        <source>Lat Acc From Yaw Rate</source>
        <translation>Querbeschl. aus Gierrate</translation>
    </message>
    <message id="IDS_LATITUDE">
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message id="IDS_LONGITUDE">
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message id="IDS_BRAKETRIGGER">
        <source>Brake Trigger</source>
        <translation>Bremsauslöser</translation>
    </message>
    <message id="IDS_UTCTIME">
        <source>UTC Time</source>
        <translation>UTC-Zeit</translation>
    </message>
    <message id="IDS_TURNRADIUS">
        <source>Radius of Turn</source>
        <translation>Kurvenradius</translation>
    </message>
    <message id="IDS_DRIFTANGLE">
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message id="IDS_SLIPANGLE">
        <source>Slip Angle</source>
        <translation>Schwimmwinkel</translation>
    </message>
    <message id="IDS_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Geschwindigkeitsqualität</translation>
    </message>
    <message id="IDS_CENTRELINEDEVIATION">
        <source>Centre line deviation</source>
        <translation>Mittellinienabweichung</translation>
    </message>
    <message id="IDS_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Lösungstyp</translation>
    </message>
    <message id="IDS_NUMBEROF">
        <source>Number of</source>
        <translation>Anzahl</translation>
    </message>
    <message id="IDS_DEGPERSEC">
        <source>Degrees per Second</source>
        <translation>Grad pro Sekunde</translation>
    </message>
    <message id="IDS_ONOFF">
        <source>ON/OFF</source>
        <translation>EIN/AUS</translation>
    </message>
    <message id="IDS_GRAPHCHARTCAPTION">
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message id="IDS_GRAPHGRIDCAPTION">
        <source>Graph : Data</source>
        <translation>Grafik : Daten</translation>
    </message>
    <message id="IDS_CIRCUITCAPTION">
        <source>Graph : Map</source>
        <translation>Grafik : Karte</translation>
    </message>
    <message id="IDS_RUN">
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message id="IDS_SPEEDVTIME">
        <source>Speed Against Time</source>
        <translation>Geschwindigkeit über Zeit</translation>
    </message>
    <message id="IDS_SPEEDVDIST">
        <source>Speed Against Distance</source>
        <translation>Geschwindigkeit über Distanz</translation>
    </message>
    <message id="IDS_DISTVTIME">
        <source>Distance Against Time</source>
        <translation>Distanz über Zeit</translation>
    </message>
    <message id="IDS_CLOSEGRAPH">
        <source>Close Graph</source>
        <translation>Grafik schließen</translation>
    </message>
    <message id="IDS_SHOWSELECTED">
        <source>Show Selected Channels Only</source>
        <translation>Nur ausgewählte Kanäle anzeigen</translation>
    </message>
    <message id="IDS_REMOVECOMP1">
        <source>Remove Compare Run 1</source>
        <translation>Vergleichslauf 1 entfernen</translation>
    </message>
    <message id="IDS_REMOVECOMP2">
        <source>Remove Compare Run 2</source>
        <translation>Vergleichslauf 2 entfernen</translation>
    </message>
    <message id="IDS_REMOVECOMP3">
        <source>Remove Compare Run 3</source>
        <translation>Vergleichslauf 3 entfernen</translation>
    </message>
    <message id="IDS_REMOVECIRCUIT">
        <source>Remove Circuit Map</source>
        <translation>Streckenkarte entfernen</translation>
    </message>
    <message id="IDS_CHARTWINDOW">
        <source>Chart Window</source>
        <translation>Diagrammfenster</translation>
    </message>
    <message id="IDS_GRIDWINDOW">
        <source>Data Window</source>
        <translation>Datenfenster</translation>
    </message>
    <message id="IDS_CIRCUITWINDOW">
        <source>Map Window</source>
        <translation>Kartenfenster</translation>
    </message>
    <message id="IDS_INDEX">
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message id="IDS_ZAVOSPLITFILES">
        <source>ZAVO Split Files</source>
        <translation>ZAVO-Zwischenzeitdateien</translation>
    </message>
    <message id="IDS_SPLITFILES">
        <source>Split Files</source>
        <translation>Zwischenzeitdateien</translation>
    </message>
    <message id="IDS_KESTRANESPLITFILES">
        <source>Kestrane Split Files</source>
        <translation>Kestrane-Zwischenzeitdateien</translation>
    </message>
    <message id="IDS_CORVANTISSPLITFILES">
        <source>Corvantis Split Files</source>
        <translation>Corvantis-Zwischenzeitdateien</translation>
    </message>
    <message id="IDS_STARTFINISHFILES">
        <source>Start/finish and splits files</source>
        <translation>Start-/Ziel- und Zwischenzeitdateien</translation>
    </message>
    <message id="IDS_GATEWIDTH">
        <source>Gate Width</source>
        <translation>Torbreite</translation>
    </message>
    <message id="IDS_SETMAXSPLITS">
        <source>Set maximum number of splits</source>
        <translation>Maximale Anzahl der Zwischenzeiten festlegen</translation>
    </message>
    <message id="IDS_DGPSDISABLEOK">
        <source>DGPS disabled sucessfully</source>
        <translation>DGPS erfolgreich deaktiviert</translation>
    </message>
    <message id="IDS_DGPSDISABLEERR">
        <source>Error disabling DGPS</source>
        <translation>Fehler beim Deaktivieren von DGPS</translation>
    </message>
    <message id="IDS_DGPSENABLEOK">
        <source>DGPS enabled sucessfully</source>
        <translation>DGPS erfolgreich aktiviert</translation>
    </message>
    <message id="IDS_DGPSENABLEERR">
        <source>Error enabling DGPS</source>
        <translation>Fehler beim Aktivieren von DGPS</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEOK">
        <source>Basestation corrections enabled correctly</source>
        <translation>Basisstationskorrekturen korrekt aktiviert</translation>
    </message>
    <message id="IDS_BASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this ZAVO</source>
        <translation>RTK-DGPS (20 cm) ist auf diesem ZAVO nicht verfügbar</translation>
    </message>
    <message id="IDS_TDLBASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this Tindrel</source>
        <translation>RTK-DGPS (20 cm) ist auf diesem Tindrel nicht verfügbar</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEERR">
        <source>An error occurred whilst trying to enable Basestation corrections</source>
        <translation>Beim Aktivieren der Basisstationskorrekturen ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_DISABLEKALMANOK">
        <source>Kalman filter turned OFF sucessfully</source>
        <translation>Kalman-Filter erfolgreich ausgeschaltet</translation>
    </message>
    <message id="IDS_DISABLEKALMANERR">
        <source>Error turning Kalman filter OFF</source>
        <translation>Fehler beim Ausschalten des Kalman-Filters</translation>
    </message>
    <message id="IDS_ENABLEKALMANOK">
        <source>Kalman filter turned ON sucessfully</source>
        <translation>Kalman-Filter erfolgreich eingeschaltet</translation>
    </message>
    <message id="IDS_ENABLEKALMANERR">
        <source>Error turning Kalman filter ON</source>
        <translation>Fehler beim Einschalten des Kalman-Filters</translation>
    </message>
    <message id="IDS_SMIWRITEERR">
        <source>An error occurred whilst writing the GPS Optimisation value</source>
        <translation>Beim Schreiben des GPS-Optimierungswerts ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_SMIREADERR">
        <source>An error occurred whilst reading the GPS Optimisation value</source>
        <translation>Beim Lesen des GPS-Optimierungswerts ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_GPSTEXTTOOLONG">
        <source>The text for the GPS receiver is longer than 255 characters</source>
        <translation>Der Text für den GPS-Empfänger ist länger als 255 Zeichen</translation>
    </message>
    <message id="IDS_LOGRATEERROR">
        <source>File does not contain a valid sample rate, please reload file</source>
        <translation>Die Datei enthält keine gültige Abtastrate, bitte laden Sie die Datei erneut</translation>
    </message>
    <message id="IDS_STANDARD_CHANNEL_MISSING">
        <source>The following required channels are missing from this file</source>
        <translation>Die folgenden erforderlichen Kanäle fehlen in dieser Datei</translation>
    </message>
    <message id="IDS_OUTOFMEMORY">
        <source>Not enough memory for this operation. The run has not been changed.</source>
        <translation>Nicht genügend Speicher für diesen Vorgang. Die Fahrt wurde nicht verändert.</translation>
    </message>
    <message id="IDS_KALMAN_NODIRECTION">
        <source>Tick Forwards, Backwards or both to run the filter.</source>
        <translation>Wählen Sie Vorwärts, Rückwärts oder beides, um den Filter auszuführen.</translation>
    </message>
    <message id="IDS_NOINERTIALDATA">
        <source>No inertial data so aborting body angle channel creation.</source>
        <translation>Keine Trägheitsdaten, daher wird die Erstellung der Karosseriewinkelkanäle abgebrochen.</translation>
    </message>
    <message id="IDS_NOCHANNELSAVAILABLE">
        <source>No Spare Channels Available</source>
        <translation>Keine freien Kanäle verfügbar</translation>
    </message>
    <message id="IDS_FORMULA1ERROR">
        <source>Error in formula</source>
        <translation>Fehler in Formel</translation>
    </message>
    <message id="IDS_INVALIDPOINT">
        <source>Cursor outside of valid data range</source>
        <translation>Cursor außerhalb des gültigen Datenbereichs</translation>
    </message>
    <message id="IDS_DOWNSAMPLE100">
        <source>Do you want to down sample to 20Hz ?</source>
        <translation>Möchten Sie die Abtastrate auf 20Hz reduzieren ?</translation>
    </message>
    <message id="IDS_INTERPOLATE">
        <source>Do you want to interpolate to 100Hz ?</source>
        <translation>Möchten Sie auf 100Hz interpolieren ?</translation>
    </message>
    <message id="IDS_DOWNSAMPLE5">
        <source>Do you want to down sample to 5Hz ?</source>
        <translation>Möchten Sie die Abtastrate auf 5Hz reduzieren ?</translation>
    </message>
    <message id="IDS_MAXX_INVALID">
        <source>Value entered for X - Axis maximum is not valid</source>
        <translation>Der für das Maximum der X-Achse eingegebene Wert ist ungültig</translation>
    </message>
    <message id="IDS_MINX_INVALID">
        <source>Value entered for X - Axis minimum is not valid</source>
        <translation>Der für das Minimum der X-Achse eingegebene Wert ist ungültig</translation>
    </message>
    <message id="IDS_MAXMINX">
        <source>X - Axis maximum must be greater than X - Axis minimum</source>
        <translation>Das Maximum der X-Achse muss größer als das Minimum der X-Achse sein</translation>
    </message>
    <message id="IDS_MAXY_INVALID">
        <source>Value entered for Y - Axis maximum is not valid</source>
        <translation>Der für das Maximum der Y-Achse eingegebene Wert ist ungültig</translation>
    </message>
    <message id="IDS_MINY_INVALID">
        <source>Value entered for Y - Axis minimum is not valid</source>
        <translation>Der für das Minimum der Y-Achse eingegebene Wert ist ungültig</translation>
    </message>
    <message id="IDS_MAXMINY">
        <source>Y - Axis maximum must be greater than Y - Axis minimum</source>
        <translation>Das Maximum der Y-Achse muss größer als das Minimum der Y-Achse sein</translation>
    </message>
    <message id="IDS_INVALID_CHAR">
        <source>Formula name cannot contain [ or ]</source>
        <translation>Der Formelname darf weder [ noch ] enthalten</translation>
    </message>
    <message id="IDS_NOTSAVED">
        <source>Formula not saved</source>
        <translation>Formel nicht gespeichert</translation>
    </message>
    <message id="IDS_VISIBLE">
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message id="IDS_NAME">
        <source>Channel Name</source>
        <translation>Kanalname</translation>
    </message>
    <message id="IDS_SMOOTH">
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message id="IDS_AXIS">
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message id="IDS_AXISTITLE">
        <source>Axis Title</source>
        <translation>Achsentitel</translation>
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
        <translation>Autoskalierung</translation>
    </message>
    <message id="IDS_SYMETRICAL">
        <source>Symetrical</source>
        <translation>Symmetrisch</translation>
    </message>
    <message id="IDS_POSITION">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="IDS_LEFT">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="IDS_RIGHT">
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message id="IDS_CHANNELSETUP">
        <source>Channel Set-Up</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message id="IDS_AXISSETUP">
        <source>Axis Set-Up</source>
        <translation>Achseneinstellungen</translation>
    </message>
    <message id="IDS_SPEEDFILTER">
        <source>Speed Filter</source>
        <translation>Geschwindigkeitsfilter</translation>
    </message>
    <message id="IDS_POSITIONFILTER">
        <source>Position Filter</source>
        <translation>Positionsfilter</translation>
    </message>
    <message id="IDS_FORWARDS">
        <source>Forwards</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="IDS_BACKWARDS">
        <source>Backwards</source>
        <translation>Rückwärts</translation>
    </message>
    <message id="IDS_FILESTATISTICS">
        <source>File Statistics</source>
        <translation>Dateistatistik</translation>
    </message>
    <message id="IDS_REPAIR_ITEM">
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message id="IDS_RUNFILTER">
        <source>Run Filter</source>
        <translation>Filter starten</translation>
    </message>
    <message id="IDS_CLOSEKALMAN">
        <source>Close Kalman Filter</source>
        <translation>Kalman-Filter schließen</translation>
    </message>
    <message id="IDS_LINES">
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message id="IDS_KALMAN_RUNNING">
        <source>Kalman Processing</source>
        <translation>Kalman-Verarbeitung</translation>
    </message>
    <message id="IDS_LINES_FILTERED">
        <source>Lines Filtered :</source>
        <translation>Gefilterte Zeilen :</translation>
    </message>
    <message id="IDS_KALMANSTOPPED">
        <source>The Kalman filter was stopped before the end; the run is unchanged.</source>
        <translation>Der Kalman-Filter wurde vor dem Ende angehalten; der Lauf ist unverändert.</translation>
    </message>
    <message id="IDS_DROPOUTS_WARNING">
        <source>This file contains dropouts, it is best to run Repair first</source>
        <translation>Diese Datei enthält Aussetzer, am besten zuerst Reparieren ausführen</translation>
    </message>
    <message id="IDS_REPAIRFIRST">
        <source>Do you wish to continue without repairing the file ?</source>
        <translation>Möchten Sie fortfahren, ohne die Datei zu reparieren ?</translation>
    </message>
    <message id="IDS_REPAIR_GAPSLEFT">
        <source>Repair did not fill these gaps:</source>
        <translation>Reparieren hat diese Lücken nicht gefüllt:</translation>
    </message>
    <message id="IDS_REPAIR_GAPLEFT">
        <source>A gap of %1 s after %2 s of the run: %3.</source>
        <translation>Eine Lücke von %1 s nach %2 s der Aufzeichnung: %3.</translation>
    </message>
    <message id="IDS_REPAIR_GAPATSTART">
        <source>the run starts less than %1 s before it</source>
        <translation>die Aufzeichnung beginnt weniger als %1 s davor</translation>
    </message>
    <message id="IDS_REPAIR_GAPNOTMOVING">
        <source>the vehicle was not moving above %1 %2 in the %3 s before it</source>
        <translation>das Fahrzeug fuhr in den %3 s davor nicht schneller als %1 %2</translation>
    </message>
    <message id="IDS_REPAIR_GAPSMORE">
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message id="IDS_VELOCITY">
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_SCAN">
        <source>Scanning File</source>
        <translation>Datei wird geprüft</translation>
    </message>
    <message id="IDS_REPAIR">
        <source>Repairing File</source>
        <translation>Datei wird repariert</translation>
    </message>
    <message id="IDS_INVERTERROR">
        <source>Error in inverting B</source>
        <translation>Fehler beim Invertieren von B</translation>
    </message>
    <message id="IDS_SINGULARSAMPLES">
        <source>%1 samples kept their prediction.</source>
        <translation>%1 Messpunkte behielten ihre Vorhersage.</translation>
    </message>
    <message id="IDS_REQUIREDCHANNELS">
        <source>"X_Accel" and/or "Y_Accel" and/or "YawRate" must be logged from a YAW42 or IMU41.</source>
        <translation>"X_Accel" und/oder "Y_Accel" und/oder "YawRate" müssen von einem YAW42 oder IMU41 aufgezeichnet werden.</translation>
    </message>
    <message id="IDS_CALCROLLPITCH">
        <source>Calculating Roll &amp; Pitch</source>
        <translation>Roll- und Nickwinkel werden berechnet</translation>
    </message>
    <message id="IDS_MATHSCHANNEL">
        <source>Maths Channel</source>
        <translation>Rechenkanal</translation>
    </message>
    <message id="IDS_GENERATENEWCHANNEL">
        <source>Generate New Channel</source>
        <translation>Neuen Kanal erzeugen</translation>
    </message>
    <message id="IDS_FORMULATAB">
        <source>Formula %1</source>
        <translation>Formel %1</translation>
    </message>
    <message id="IDS_MAKEACCUMULATIVE">
        <source>Make Result Accumulative</source>
        <translation>Ergebnis aufsummieren</translation>
    </message>
    <message id="IDS_RATEOFCHANGE">
        <source>Rate of Change</source>
        <translation>Änderungsrate</translation>
    </message>
    <message id="IDS_SMOOTHLEVEL">
        <source>Smooth Level</source>
        <translation>Glättungsstufe</translation>
    </message>
    <message id="IDS_TRIGFUNCTIONS">
        <source>Trigonometric Functions</source>
        <translation>Trigonometrische Funktionen</translation>
    </message>
    <message id="IDS_RADIANS">
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message id="IDS_MATHSFUNCTIONS">
        <source>Maths Functions</source>
        <translation>Mathematische Funktionen</translation>
    </message>
    <message id="IDS_USERDEFINED">
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="IDS_CLEAREXPRESSION">
        <source>Clear Expression</source>
        <translation>Ausdruck löschen</translation>
    </message>
    <message id="IDS_MEMORYSTORE">
        <source>Memory Store</source>
        <translation>Speicher</translation>
    </message>
    <message id="IDS_GENERATECHANNEL">
        <source>Generate Channel</source>
        <translation>Kanal erzeugen</translation>
    </message>
    <message id="IDS_SAVEFORMULA">
        <source>Save Formula</source>
        <translation>Formel speichern</translation>
    </message>
    <message id="IDS_APPLY">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="IDS_CHANNELSCALING">
        <source>Channel scaling &amp;&amp; Axis setup</source>
        <translation>Kanalskalierung &amp;&amp; Achsen</translation>
    </message>
    <message id="IDS_AXISRANGEERROR">
        <source>Axis range error -</source>
        <translation>Fehler im Achsenbereich -</translation>
    </message>
    <message id="IDS_MAXMINERROR">
        <source>Maximum MUST be greater than minimum</source>
        <translation>Das Maximum MUSS größer als das Minimum sein</translation>
    </message>
    <message id="IDS_LEFTAXIS">
        <source>Left Axis</source>
        <translation>Linke Achse</translation>
    </message>
    <message id="IDS_STARTSET">
        <source>Start Finish line has been set</source>
        <translation>Start-/Ziellinie wurde gesetzt</translation>
    </message>
    <message id="IDS_FINISHSET">
        <source>Finish line has been set</source>
        <translation>Ziellinie wurde gesetzt</translation>
    </message>
    <message id="IDS_SET">
        <source>has been set</source>
        <translation>wurde gesetzt</translation>
    </message>
    <message id="IDS_NOSPLITSLEFT">
        <source>No more splits available</source>
        <translation>Keine Zwischenzeiten mehr verfügbar</translation>
    </message>
    <message id="IDS_CLEARSPLITS">
        <source>Clear all Start / Finish &amp; Split information?</source>
        <translation>Alle Start-/Ziel- &amp; Zwischenzeitdaten löschen?</translation>
    </message>
    <message id="IDS_SPLITCLEARED">
        <source>Split information has been cleared</source>
        <translation>Die Zwischenzeitdaten wurden gelöscht</translation>
    </message>
    <message id="IDS_STARTMEASURE">
        <source>Position cursor for start point and press spacebar</source>
        <translation>Cursor auf den Startpunkt setzen und Leertaste drücken</translation>
    </message>
    <message id="IDS_ENDMEASURE">
        <source>Start Point Set, Position cursor and press spacebar to set end point</source>
        <translation>Startpunkt gesetzt, Cursor positionieren und Leertaste für den Endpunkt drücken</translation>
    </message>
    <message id="IDS_PRINT">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="IDS_PNGFILES">
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message id="IDS_JPEGFILES">
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message id="IDS_PDFDOCUMENTS">
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message id="IDS_EXPORTCHART">
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message id="IDS_EXPORTMAP">
        <source>Export Map</source>
        <translation>Karte exportieren</translation>
    </message>
    <message id="IDS_MEASURE">
        <source>Graph Measure</source>
        <translation>Grafikmessung</translation>
    </message>
    <message id="IDS_SETSTARTGATE">
        <source>Set Start / Finish (Spacebar)</source>
        <translation>Start / Ziel setzen (Leertaste)</translation>
    </message>
    <message id="IDS_SETFINISHGATE">
        <source>Set Finish (Shift + Spacebar)</source>
        <translation>Ziel setzen (Umschalt + Leertaste)</translation>
    </message>
    <message id="IDS_SETSPLITGATE">
        <source>Set Split (S)</source>
        <translation>Zwischenzeit setzen (S)</translation>
    </message>
    <message id="IDS_CLEARSPLITGATES">
        <source>Clear All (C)</source>
        <translation>Alle löschen (C)</translation>
    </message>
    <message id="IDS_SPLITINFOONCHART">
        <source>Show Split Info on Graph Chart</source>
        <translation>Zwischenzeiten im Diagramm anzeigen</translation>
    </message>
    <message id="IDS_PICTUREFILES">
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message id="IDS_MAPBACKGROUND">
        <source>Map Background</source>
        <translation>Kartenhintergrund</translation>
    </message>
    <message id="IDS_LOADBACKGROUND">
        <source>Load Background</source>
        <translation>Hintergrund laden</translation>
    </message>
    <message id="IDS_CLEARBACKGROUND">
        <source>Clear Background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message id="IDS_CANNOTREADPICTURE">
        <source>Cannot read the picture %1</source>
        <translation>Das Bild %1 kann nicht gelesen werden</translation>
    </message>
    <message id="IDS_MOVESPLIT">
        <source>Move split position</source>
        <translation>Zwischenzeit verschieben</translation>
    </message>
    <message id="IDS_SELECTSPLIT">
        <source>Select point to move</source>
        <translation>Zu verschiebenden Punkt wählen</translation>
    </message>
    <message id="IDS_NUM4SPLIT">
        <source>split point</source>
        <translation>Zwischenzeitpunkt</translation>
    </message>
    <message id="IDS_INVALIDSPLITNUMBER">
        <source>Invalid split number entered</source>
        <translation>Ungültige Zwischenzeitnummer</translation>
    </message>
    <message id="IDS_DELETESPLIT">
        <source>Delete split position</source>
        <translation>Zwischenzeit löschen</translation>
    </message>
    <message id="IDS_SELECTSPLITDELETE">
        <source>Select point to delete</source>
        <translation>Zu löschenden Punkt wählen</translation>
    </message>
    <message id="IDS_NUMSF">
        <source>S - start finish line</source>
        <translation>S - Start-/Ziellinie</translation>
    </message>
    <message id="IDS_NUMF">
        <source>F - finish line</source>
        <translation>F - Ziellinie</translation>
    </message>
    <message id="IDS_CLEARED">
        <source>cleared</source>
        <translation>gelöscht</translation>
    </message>
    <message id="IDS_STARTFINISHCLEARED">
        <source>Start finish cleared</source>
        <translation>Start/Ziel gelöscht</translation>
    </message>
    <message id="IDS_FINISHCLEARED">
        <source>Finish cleared</source>
        <translation>Ziel gelöscht</translation>
    </message>
    <message id="IDS_FILENOTFOUND">
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message id="IDS_PLAYBACKWILLBEAFFECTED">
        <source>Playback will be affected</source>
        <translation>Die Wiedergabe wird beeinträchtigt</translation>
    </message>
    <message id="IDS_GRIDRUNTIME">
        <source>Run Time</source>
        <translation>Laufzeit</translation>
    </message>
    <message id="IDS_CHARTSETUP">
        <source>Chart Set-up</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message id="IDS_MARGINLEFT">
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message id="IDS_MARGINRIGHT">
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message id="IDS_MARGINTOP">
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message id="IDS_MARGINBOTTOM">
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message id="IDS_LINEWIDTH">
        <source>Line width</source>
        <translation>Linienbreite</translation>
    </message>
    <message id="IDS_SETSTART">
        <source>Position cursor and press Spacebar to set start point</source>
        <translation>Cursor positionieren und Leertaste für den Startpunkt drücken</translation>
    </message>
    <message id="IDS_STRAIGHTLINE">
        <source>Measure Straight Line Distance</source>
        <translation>Luftlinie messen</translation>
    </message>
    <message id="IDS_SETPOSCURSOR">
        <source>Set position cursor type</source>
        <translation>Positionscursor einstellen</translation>
    </message>
    <message id="IDS_ALIGNCIRCUITS">
        <source>Align Circuit Tracks</source>
        <translation>Streckenverläufe ausrichten</translation>
    </message>
    <message id="IDS_SELECTRUNTOALIGN">
        <source>Select run to align</source>
        <translation>Auszurichtenden Lauf wählen</translation>
    </message>
    <message id="IDS_ENTER">
        <source>Enter - </source>
        <translation>Eingabe - </translation>
    </message>
    <message id="IDS_CIRCUITOVERLAY">
        <source>Circuit Map</source>
        <translation>Streckenkarte</translation>
    </message>
    <message id="IDS_USEARROWKEYS">
        <source>Use the cursor keys to move the circuit</source>
        <translation>Mit den Pfeiltasten die Strecke verschieben</translation>
    </message>
    <message id="IDS_ENTERTOFINISH">
        <source>Press the Return key to finish</source>
        <translation>Zum Beenden die Eingabetaste drücken</translation>
    </message>
    <message id="IDS_POSCURSORSTYLE">
        <source>Position Cursor</source>
        <translation>Positionscursor</translation>
    </message>
    <message id="IDS_PS_RECTANGLE">
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message id="IDS_PS_CIRCLE">
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message id="IDS_PS_TRIANGLE">
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message id="IDS_PS_DOWNTRIANGLE">
        <source>Down Triangle</source>
        <translation>Umgekehrtes Dreieck</translation>
    </message>
    <message id="IDS_PS_CROSS">
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message id="IDS_PS_DIAGCROSS">
        <source>Diagonal Cross</source>
        <translation>Diagonales Kreuz</translation>
    </message>
    <message id="IDS_PS_STAR">
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message id="IDS_PS_DIAMOND">
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message id="IDS_PS_SMALLDOT">
        <source>Small Dot</source>
        <translation>Kleiner Punkt</translation>
    </message>
    <message id="IDS_PS_NOTHING">
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message id="IDS_CANNOTFINDFILE">
        <source>Cannot find file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message id="IDS_SECTOR">
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message id="IDS_OPENAS">
        <source>Open As</source>
        <translation>Öffnen als</translation>
    </message>
    <message id="IDS_MAINRUN">
        <source>Main Run</source>
        <translation>Hauptlauf</translation>
    </message>
    <message id="IDS_COMP1">
        <source>Compare Run 1</source>
        <translation>Vergleichslauf 1</translation>
    </message>
    <message id="IDS_COMP2">
        <source>Compare Run 2</source>
        <translation>Vergleichslauf 2</translation>
    </message>
    <message id="IDS_COMP3">
        <source>Compare Run 3</source>
        <translation>Vergleichslauf 3</translation>
    </message>
    <message id="IDS_LOADSPLITS">
        <source>Load Splits</source>
        <translation>Zwischenzeiten laden</translation>
    </message>
    <message id="IDS_SAVESPLITS">
        <source>Save Splits</source>
        <translation>Zwischenzeiten speichern</translation>
    </message>
    <message id="IDS_SECTOR_START">
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message id="IDS_SECTOR_FINISH">
        <source>finish</source>
        <translation>Ende</translation>
    </message>
    <message id="IDS_ENTERFORMULANAME">
        <source>Enter name for formula</source>
        <translation>Namen für die Formel eingeben</translation>
    </message>
    <message id="IDS_ENTERNAME">
        <source>Enter Channel Name (10 Characters max.)</source>
        <translation>Kanalnamen eingeben (max. 10 Zeichen)</translation>
    </message>
    <message id="IDS_ENTERUNITS">
        <source>Enter Channel Units (9 Characters max.)</source>
        <translation>Kanaleinheiten eingeben (max. 9 Zeichen)</translation>
    </message>
    <message id="IDS_LIBRARYWRITEFAILED">
        <source>The formula library file could not be written.</source>
        <translation>Die Formelbibliothek konnte nicht geschrieben werden.</translation>
    </message>
    <message id="IDS_FN_POWER">
        <source>^ - Raise to the Power</source>
        <translation>^ - Potenzieren</translation>
    </message>
    <message id="IDS_FN_SQRT">
        <source>sqrt - Square Root</source>
        <translation>sqrt - Quadratwurzel</translation>
    </message>
    <message id="IDS_FN_LN">
        <source>ln - Natural Logarithm</source>
        <translation>ln - Natürlicher Logarithmus</translation>
    </message>
    <message id="IDS_FN_EXP">
        <source>exp - e Raised to the Power</source>
        <translation>exp - e hoch</translation>
    </message>
    <message id="IDS_FN_ABS">
        <source>abs - Absolute Value</source>
        <translation>abs - Absolutwert</translation>
    </message>
    <message id="IDS_FN_SIN">
        <source>sin - Sine</source>
        <translation>sin - Sinus</translation>
    </message>
    <message id="IDS_FN_COS">
        <source>cos - Cosine</source>
        <translation>cos - Kosinus</translation>
    </message>
    <message id="IDS_FN_TAN">
        <source>tan - Tangent</source>
        <translation>tan - Tangens</translation>
    </message>
    <message id="IDS_FN_ARCSIN">
        <source>arcsin - Inverse Sine</source>
        <translation>arcsin - Arkussinus</translation>
    </message>
    <message id="IDS_FN_ARCCOS">
        <source>arccos - Inverse Cosine</source>
        <translation>arccos - Arkuskosinus</translation>
    </message>
    <message id="IDS_FN_ARCTAN">
        <source>arctan - Inverse Tangent</source>
        <translation>arctan - Arkustangens</translation>
    </message>
    <message id="IDS_FN_SH">
        <source>sh - Hyperbolic sine</source>
        <translation>sh - Sinus hyperbolicus</translation>
    </message>
    <message id="IDS_FN_CH">
        <source>ch - Hyperbolic Cosine</source>
        <translation>ch - Kosinus hyperbolicus</translation>
    </message>
    <message id="IDS_FN_TH">
        <source>th - Hyperbolic Tangent</source>
        <translation>th - Tangens hyperbolicus</translation>
    </message>
    <message id="IDS_FN_CTH">
        <source>cth - Hyperbolic Cotangent</source>
        <translation>cth - Kotangens hyperbolicus</translation>
    </message>
    <message id="IDS_SPLITNAMES">
        <source>Split Names</source>
        <translation>Namen der Zwischenzeiten</translation>
    </message>
    <message id="IDS_OKBUTTON">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_SETSPLITNAMES">
        <source>Set Split Names</source>
        <translation>Zwischenzeiten-Messpunkt benennen</translation>
    </message>
    <message id="IDS_MOVESPLITITEM">
        <source>Move Split (M)</source>
        <translation>Zwischenzeit verschieben (M)</translation>
    </message>
    <message id="IDS_DELETESPLITITEM">
        <source>Delete Split (D)</source>
        <translation>Zwischenzeit löschen (D)</translation>
    </message>
    <message id="IDS_SETMAXSPLITSITEM">
        <source>Set Maximum Number of Splits</source>
        <translation>Maximale Anzahl der Zwischenzeiten festlegen</translation>
    </message>
    <message id="IDS_PRINTGRAPHITEM">
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message id="IDS_PRINTDATAITEM">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="IDS_PRINTMAPITEM">
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message id="IDS_CLEARREPGENRUN">
        <source>Clear RepGen Run</source>
        <translation>Berichtsgenerator-Bereich löschen</translation>
    </message>
    <message id="IDS_CUTBEFORECURSOR">
        <source>Cut all data before cursor (Shift + X)</source>
        <translation>Alle Daten vor dem Cursor ausschneiden (Umschalt + X)</translation>
    </message>
    <message id="IDS_CUTAFTERCURSOR">
        <source>Cut all data after cursor (Ctrl + X)</source>
        <translation>Alle Daten nach dem Cursor ausschneiden (Strg + X)</translation>
    </message>
    <message id="IDS_CUTBETWEEN">
        <source>Cut data between two points (X)</source>
        <translation>Daten zwischen zwei Punkten ausschneiden (X)</translation>
    </message>
    <message id="IDS_STARTCUTBETWEEN">
        <source>Position cursor for start point and press 'c'</source>
        <translation>Cursor auf den Startpunkt setzen und 'c' drücken</translation>
    </message>
    <message id="IDS_ENDCUTBETWEEN">
        <source>Start Point Set, Position mouse and press 'c' to set end point</source>
        <translation>Startpunkt gesetzt, Maus positionieren und 'c' drücken, um den Endpunkt zu setzen</translation>
    </message>
    <message id="IDS_MEASURERESULTS">
        <source>Measure Results</source>
        <translation>Messergebnisse</translation>
    </message>
    <message id="IDS_SAVETOFILE">
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message id="IDS_CLOSEMEASURE">
        <source>Close Measure Results</source>
        <translation>Messergebnisse schließen</translation>
    </message>
    <message id="IDS_CHANNEL">
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message id="IDS_STARTVALUE">
        <source>Start Value</source>
        <translation>Startwert</translation>
    </message>
    <message id="IDS_ENDVALUE">
        <source>End Value</source>
        <translation>Endwert</translation>
    </message>
    <message id="IDS_DIFF">
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message id="IDS_AVERAGE">
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message id="IDS_SECS">
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message id="IDS_RUN2">
        <source>Run 2</source>
        <translation>Lauf 2</translation>
    </message>
    <message id="IDS_RUN3">
        <source>Run 3</source>
        <translation>Lauf 3</translation>
    </message>
    <message id="IDS_RUN4">
        <source>Run 4</source>
        <translation>Lauf 4</translation>
    </message>
    <message id="IDS_CSVFILTER">
        <source>CSV (comma delimited)</source>
        <translation>CSV (durch Kommas getrennt)</translation>
    </message>
    <message id="IDS_TXTFILTER">
        <source>TXT (text document)</source>
        <translation>TXT (Textdokument)</translation>
    </message>
    <message id="IDS_CUSTOMGRAPH">
        <source>Custom Graph</source>
        <translation>Benutzerdefiniertes Diagramm</translation>
    </message>
    <message id="IDS_CLEARDATA">
        <source>Clear Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message id="IDS_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_ELAPSEDTIME">
        <source>Elapsed Time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message id="IDS_ACCELERATION">
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message id="IDS_IMUKFSTATUS">
        <source>IMU Kalman Filter Status ()</source>
        <translation>Status des IMU-Kalman-Filters ()</translation>
    </message>
    <message id="IDS_IMUKALMANSTATUS">
        <source>IMU Kalman Filter Status</source>
        <translation>Status des IMU-Kalman-Filters</translation>
    </message>
    <message id="IDS_XAXIS">
        <source>X - Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message id="IDS_YAXIS">
        <source>Y - Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message id="IDS_SMOOTHVALUE">
        <source>Smooth Value (0 - 999)</source>
        <translation>Glättungswert (0 - 999)</translation>
    </message>
    <message id="IDS_UPDATEGRAPH">
        <source>Update Graph</source>
        <translation>Diagramm aktualisieren</translation>
    </message>
    <message id="IDS_GRAPHTYPE">
        <source>Graph Type</source>
        <translation>Diagrammtyp</translation>
    </message>
    <message id="IDS_LINEGRAPH">
        <source>Line Graph</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message id="IDS_POINTGRAPH">
        <source>Point Graph</source>
        <translation>Punktdiagramm</translation>
    </message>
    <message id="IDS_SETRANGE">
        <source>Set Range</source>
        <translation>Bereich festlegen</translation>
    </message>
    <message id="IDS_CLOSECUSTOMGRAPH">
        <source>Close Custom Graph</source>
        <translation>Benutzerdefiniertes Diagramm schließen</translation>
    </message>
    <message id="IDS_MAXX">
        <source>X - Axis maximum</source>
        <translation>Maximum der X-Achse</translation>
    </message>
    <message id="IDS_MINX">
        <source>X - Axis minimum</source>
        <translation>Minimum der X-Achse</translation>
    </message>
    <message id="IDS_MAXY">
        <source>Y - Axis maximum</source>
        <translation>Maximum der Y-Achse</translation>
    </message>
    <message id="IDS_MINY">
        <source>Y - Axis minimum</source>
        <translation>Minimum der Y-Achse</translation>
    </message>
    <message id="IDS_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will loose changes, proceed?</source>
        <translation>Die Daten wurden geändert; wenn Sie fortfahren, gehen die Änderungen verloren. Fortfahren?</translation>
    </message>
    <message id="IDS_CONNECTIONTYPE">
        <source>Connection Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message id="IDS_CONNECTION_NONE">
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Port</translation>
    </message>
    <message id="IDS_SERVERIPADDRESS">
        <source>Server IP address</source>
        <translation>IP-Adresse des Servers</translation>
    </message>
    <message id="IDS_TELEMETRYDROPPED">
        <source>Malformed or foreign records dropped: %1</source>
        <translation>Verworfene fehlerhafte oder fremde Datensätze: %1</translation>
    </message>
    <message id="IDS_SKIPCOUNT">
        <source>Skip count</source>
        <translation>Anzahl übersprungener Werte</translation>
    </message>
    <message id="IDS_ADVANCED">
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message id="IDS_PORTRANGEERROR">
        <source>Please enter a port number from 1 to 65535</source>
        <translation>Bitte eine Portnummer von 1 bis 65535 eingeben</translation>
    </message>
    <message id="IDS_ADDRESSERROR">
        <source>Please enter the server's IP address</source>
        <translation>Bitte die IP-Adresse des Servers eingeben</translation>
    </message>
    <message id="IDS_SKIPCOUNTERROR">
        <source>Please enter a skip count from 0 to 100</source>
        <translation>Bitte eine Anzahl übersprungener Werte von 0 bis 100 eingeben</translation>
    </message>
    <message id="IDS_PORTOPEN">
        <source>Port open</source>
        <translation>Anschluss geöffnet</translation>
    </message>
    <message id="IDS_PORTCLOSED">
        <source>Port closed</source>
        <translation>Anschluss geschlossen</translation>
    </message>
    <message id="IDS_PORTINUSE">
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message id="IDS_EXPORTOVERRUN">
        <source>A run is loaded from this file: the export would replace the recording. Please choose another name.</source>
        <translation>Aus dieser Datei ist ein Lauf geladen: der Export würde die Aufzeichnung ersetzen. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="IDS_NOPOSITIONS">
        <source>%1 holds no positions (latitude and longitude): there is nothing to export.</source>
        <translation>%1 enthält keine Positionen (Breite und Länge): es gibt nichts zu exportieren.</translation>
    </message>
    <message id="IDS_SECTORS">
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message id="IDS_SECTORFILES">
        <source>Sector files</source>
        <translation>Sektordateien</translation>
    </message>
    <message id="IDS_KESTRANEBINARYFILES">
        <source>Kestrane Binary Files</source>
        <translation>Kestrane-Binärdateien</translation>
    </message>
    <message id="IDS_NUMERICAL">
        <source>Numerical</source>
        <translation>Numerisch</translation>
    </message>
    <message id="IDS_LEVELBAR">
        <source>Level Bar</source>
        <translation>Pegelbalken</translation>
    </message>
    <message id="IDS_METER">
        <source>Angular Meter</source>
        <translation>Zeigerinstrument</translation>
    </message>
    <message id="IDS_COMPASS">
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message id="IDS_TEXT">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="IDS_DRIFT">
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message id="IDS_YAW">
        <source>Yaw</source>
        <translation>Gieren</translation>
    </message>
    <message id="IDS_GPSLONGACC">
        <source>GPS LongAcc</source>
        <translation>GPS Längsbeschl.</translation>
    </message>
    <message id="IDS_GPSLATACC">
        <source>GPS LatAcc</source>
        <translation>GPS Querbeschl.</translation>
    </message>
    <message id="IDS_LW_SATELLITES">
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message id="IDS_LW_LATITUDE">
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message id="IDS_LW_LONGITUDE">
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message id="IDS_LW_HEIGHT">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="IDS_LW_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_LW_SPEEDQUALITY">
        <source>Speed Quality</source>
        <translation>Geschwindigkeitsqualität</translation>
    </message>
    <message id="IDS_LW_MEMORYUSED">
        <source>Memory Used</source>
        <translation>Speicher belegt</translation>
    </message>
    <message id="IDS_LW_TRIGGERTIME">
        <source>Trigger Event Time</source>
        <translation>Triggerzeit</translation>
    </message>
    <message id="IDS_LW_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_LW_SPEEDSF">
        <source>Speed at start / finish</source>
        <translation>Geschwindigkeit an Start / Ziel</translation>
    </message>
    <message id="IDS_LW_SPEEDFINISH">
        <source>Speed at finish</source>
        <translation>Geschwindigkeit im Ziel</translation>
    </message>
    <message id="IDS_LW_SPEEDSPLIT">
        <source>Speed at split</source>
        <translation>Geschwindigkeit an Zwischenzeit</translation>
    </message>
    <message id="IDS_LW_CRCERRORS">
        <source>CRC Errors</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message id="IDS_LW_CANCRCERRORS">
        <source>CAN CRC Errors</source>
        <translation>CAN-CRC-Fehler</translation>
    </message>
    <message id="IDS_LW_LONGACC">
        <source>Longacc (g)</source>
        <translation>Längsbeschl. (g)</translation>
    </message>
    <message id="IDS_LW_LATACC">
        <source>Latacc (g)</source>
        <translation>Querbeschl. (g)</translation>
    </message>
    <message id="IDS_LW_CLDEVIATION">
        <source>Center Line Deviation</source>
        <translation>Abweichung von der Mittellinie</translation>
    </message>
    <message id="IDS_LW_RXCOUNT">
        <source>Rx Count</source>
        <translation>Empfangene Bytes</translation>
    </message>
    <message id="IDS_LW_DATA">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="IDS_LW_STANDARD">
        <source>Standard Channels</source>
        <translation>Standardkanäle</translation>
    </message>
    <message id="IDS_LW_CAN">
        <source>CAN Channels</source>
        <translation>CAN-Kanäle</translation>
    </message>
    <message id="IDS_LW_CALCULATED">
        <source>Calculated Channels</source>
        <translation>Berechnete Kanäle</translation>
    </message>
    <message id="IDS_LW_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Rundenzeiten</translation>
    </message>
    <message id="IDS_LW_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Speicher</translation>
    </message>
    <message id="IDS_LW_SERIALSTATUS">
        <source>Serial Status</source>
        <translation>Status der seriellen Verbindung</translation>
    </message>
    <message id="IDS_LW_DISPLAYTYPE">
        <source>Display Type</source>
        <translation>Anzeigeart</translation>
    </message>
    <message id="IDS_LW_SETUP">
        <source>Set-Up</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="IDS_LW_ONLYMOVING">
        <source>Update Only When Moving</source>
        <translation>Nur in Bewegung aktualisieren</translation>
    </message>
    <message id="IDS_LW_UPDATERATE">
        <source>Update Rate (Hz)</source>
        <translation>Aktualisierungsrate (Hz)</translation>
    </message>
    <message id="IDS_LW_SMOOTH">
        <source>Smooth Level</source>
        <translation>Glättung</translation>
    </message>
    <message id="IDS_LW_LEVELALERTS">
        <source>Level Alerts</source>
        <translation>Pegelalarme</translation>
    </message>
    <message id="IDS_LW_DISPLAYALERTS">
        <source>Display / Level Alerts</source>
        <translation>Anzeige / Pegelalarme</translation>
    </message>
    <message id="IDS_LW_RESETDISTANCE">
        <source>Reset Distance (F7)</source>
        <translation>Distanz zurücksetzen (F7)</translation>
    </message>
    <message id="IDS_LW_CLOSE">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="IDS_LW_ADDCHANNEL">
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message id="IDS_LW_DIGITS">
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message id="IDS_LW_DECIMALS">
        <source>Decimals</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message id="IDS_LW_FONTCOLOUR">
        <source>Font Colour</source>
        <translation>Ziffernfarbe</translation>
    </message>
    <message id="IDS_LW_BACKCOLOUR">
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="IDS_LW_ELEMENTS">
        <source>Number of elements</source>
        <translation>Anzahl der Elemente</translation>
    </message>
    <message id="IDS_LW_AUTOSCALE">
        <source>Automatic axis scaling</source>
        <translation>Automatische Achsenskalierung</translation>
    </message>
    <message id="IDS_LW_MAXSAMPLES">
        <source>Max Samples</source>
        <translation>Max. Messpunkte</translation>
    </message>
    <message id="IDS_LW_RESETAXIS">
        <source>Reset Axis</source>
        <translation>Achse zurücksetzen</translation>
    </message>
    <message id="IDS_LW_RANGE">
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message id="IDS_LW_MAXIMUM">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="IDS_LW_MINIMUM">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="IDS_LW_BEEPBETWEEN">
        <source>Beep Between</source>
        <translation>Signal zwischen den Pegeln</translation>
    </message>
    <message id="IDS_LW_HIGHLEVEL">
        <source>High Level</source>
        <translation>Oberer Pegel</translation>
    </message>
    <message id="IDS_LW_LOWLEVEL">
        <source>Low Level</source>
        <translation>Unterer Pegel</translation>
    </message>
    <message id="IDS_LW_ENABLED">
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="IDS_LW_BEEPABOVE">
        <source>Beep Above</source>
        <translation>Signal darüber</translation>
    </message>
    <message id="IDS_LW_BEEPBELOW">
        <source>Beep Below</source>
        <translation>Signal darunter</translation>
    </message>
    <message id="IDS_LW_VALUE">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="IDS_LW_COLOUR">
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message id="IDS_LW_DEFAULTCOLOUR">
        <source>Default Colour</source>
        <translation>Standardfarbe</translation>
    </message>
    <message id="IDS_LW_CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="IDS_LW_NOTANUMBER">
        <source>Please enter a number in every box.</source>
        <translation>Bitte in jedes Feld eine Zahl eingeben.</translation>
    </message>
    <message id="IDS_LW_SPEED">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_ABORTSETUP">
        <source>Aborting Set-up</source>
        <translation>Einrichtung wird abgebrochen</translation>
    </message>
    <message id="IDS_ABOUT_MODULE">
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message id="IDS_BUILD">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="IDS_CALIBRATIONMODE">
        <source>Calibration Mode Enabled</source>
        <translation>Kalibriermodus aktiviert</translation>
    </message>
    <message id="IDS_CALIBRATION_OK">
        <source>Calibration Data Loaded successfully</source>
        <translation>Kalibrierdaten erfolgreich geladen</translation>
    </message>
    <message id="IDS_CANTCREATE_MODULE">
        <source>Can't create</source>
        <translation>Erstellen nicht möglich:</translation>
    </message>
    <message id="IDS_CANTWRITE">
        <source>Unable to write the file; the file already there is unchanged:</source>
        <translation>Datei kann nicht geschrieben werden; die vorhandene Datei bleibt unverändert:</translation>
    </message>
    <message id="IDS_CHECKCOMMPORT">
        <source>Check unit has power and correct COM port has been selected</source>
        <translation>Prüfen Sie, ob das Gerät Strom hat und der richtige COM-Port gewählt ist</translation>
    </message>
    <message id="IDS_MODULELOST">
        <source>The connection to the module on %1 was lost</source>
        <translation>Die Verbindung zum Modul an %1 ist verloren gegangen</translation>
    </message>
    <message id="IDS_MODULE_PARTLYWRITTEN">
        <source>The module's EEPROM may now hold partly written data. Writing the EEPROM data again puts it right.</source>
        <translation>Das EEPROM des Moduls kann jetzt teilweise geschriebene Daten enthalten. Ein erneutes Schreiben der EEPROM-Daten bringt es wieder in Ordnung.</translation>
    </message>
    <message id="IDS_DATATYPE">
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message id="IDS_DESCRIPTION">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="IDS_DOWNLOADING">
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="IDS_DOWNLOAD_ERR">
        <source>An error occurred whilst downloading data from the module</source>
        <translation>Beim Herunterladen der Daten vom Modul ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_EEPROMADDRESS">
        <source>EEPROM Address</source>
        <translation>EEPROM-Adresse</translation>
    </message>
    <message id="IDS_EEPROM_RELOAD_FAIL">
        <source>An error occurred whilst reloading EEPROM variables</source>
        <translation>Beim Neuladen der EEPROM-Variablen ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_EXIT">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="IDS_FASTBAUDFAIL">
        <source>The port does not accept 1,000,000 baud</source>
        <translation>Der Port akzeptiert keine 1.000.000 Baud</translation>
    </message>
    <message id="IDS_FASTERR_ADDRESS">
        <source>An attempt was made to read or write to an invalid memory location</source>
        <translation>Es wurde versucht, eine ungültige Speicherstelle zu lesen oder zu schreiben</translation>
    </message>
    <message id="IDS_FASTERR_CHECKSUM">
        <source>The message checksum was incorrect</source>
        <translation>Die Prüfsumme der Nachricht war falsch</translation>
    </message>
    <message id="IDS_FASTERR_INCORRECT">
        <source>The unit returned an invalid response</source>
        <translation>Das Gerät hat eine ungültige Antwort geliefert</translation>
    </message>
    <message id="IDS_FASTERR_LENGTH">
        <source>The requested upload size was too large (greater than 1kB)</source>
        <translation>Die angeforderte Übertragungsgröße war zu groß (über 1 kB)</translation>
    </message>
    <message id="IDS_FASTERR_LOCKED">
        <source>An attempt was made to read or write to memory whilst its locked</source>
        <translation>Es wurde versucht, gesperrten Speicher zu lesen oder zu schreiben</translation>
    </message>
    <message id="IDS_FASTERR_NORESPONSE">
        <source>The unit did not respond</source>
        <translation>Das Gerät hat nicht geantwortet</translation>
    </message>
    <message id="IDS_FASTERR_REPLYLENGTH">
        <source>Error Unknown response length of command - </source>
        <translation>Fehler: unbekannte Antwortlänge des Befehls - </translation>
    </message>
    <message id="IDS_FASTERR_SECTORS">
        <source>A request was sent to erase invalid sectors(i.e bootloader or undefined)</source>
        <translation>Es wurde das Löschen ungültiger Sektoren angefordert (Bootloader oder undefiniert)</translation>
    </message>
    <message id="IDS_FASTERR_SECURITY">
        <source>A request for a security level change contained an invalid value.</source>
        <translation>Eine Anforderung zur Änderung der Sicherheitsstufe enthielt einen ungültigen Wert.</translation>
    </message>
    <message id="IDS_FASTERR_SERIAL">
        <source>An attempt was made to overwrite an existing serial number in flash</source>
        <translation>Es wurde versucht, eine vorhandene Seriennummer im Flash zu überschreiben</translation>
    </message>
    <message id="IDS_FASTERR_UNKNOWNCMD">
        <source>The unit received a valid but unrecognised command</source>
        <translation>Das Gerät hat einen gültigen, aber unbekannten Befehl erhalten</translation>
    </message>
    <message id="IDS_FASTERR_UNLOCK">
        <source>The sent key in UNLOCKED was incorrect</source>
        <translation>Der zum Entsperren gesendete Schlüssel war falsch</translation>
    </message>
    <message id="IDS_FASTUNKNOWNTYPE">
        <source>The unit's memory was read, but its unit type is not known, so no settings can be shown. Read the unit's settings with "Read EEPROM Data" on its serial port first.</source>
        <translation>Der Speicher des Geräts wurde gelesen, aber sein Typ ist unbekannt, daher können keine Einstellungen angezeigt werden. Lesen Sie zuerst die Einstellungen mit „EEPROM-Daten lesen“ über die serielle Schnittstelle.</translation>
    </message>
    <message id="IDS_FASTWRITE_NOIMAGE">
        <source>Nothing was written: read this unit's whole memory first, so that it is not overwritten with other data.</source>
        <translation>Es wurde nichts geschrieben: Lesen Sie zuerst den gesamten Speicher dieses Geräts, damit er nicht mit anderen Daten überschrieben wird.</translation>
    </message>
    <message id="IDS_FILEEXISTS_MODULE">
        <source>File already exists, do you want to overwrite it?</source>
        <translation>Die Datei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message id="IDS_FILEOPEN_LOSECHANGES">
        <source>File already open, opening a new file will cause any changes made to be lost.   Continue?</source>
        <translation>Es ist bereits eine Datei geöffnet; beim Öffnen einer neuen Datei gehen Änderungen verloren.   Fortfahren?</translation>
    </message>
    <message id="IDS_FLASHERROR">
        <source>Flash Error - </source>
        <translation>Flash-Fehler - </translation>
    </message>
    <message id="IDS_FREEMEMORY">
        <source> available physical memory in kilobytes</source>
        <translation> KB verfügbarer physischer Speicher</translation>
    </message>
    <message id="IDS_INCORRECT_UNIT">
        <source>Incorrect Unit</source>
        <translation>Falsches Gerät</translation>
    </message>
    <message id="IDS_INOCRRECT_RESPONSE">
        <source>Incorrect response from module</source>
        <translation>Falsche Antwort vom Modul</translation>
    </message>
    <message id="IDS_INVALIDADDRESS">
        <source>Address is not valid</source>
        <translation>Die Adresse ist ungültig</translation>
    </message>
    <message id="IDS_INVALIDDATA">
        <source>Data is not a valid integer</source>
        <translation>Der Wert ist keine gültige Ganzzahl</translation>
    </message>
    <message id="IDS_LOADCALIBRATION">
        <source>Load Calibration Data</source>
        <translation>Kalibrierdaten laden</translation>
    </message>
    <message id="IDS_MOTORSPORT">
        <source>Pro 6 Motorsport</source>
        <translation>Pro 6 Motorsport</translation>
    </message>
    <message id="IDS_NEWTRACTION">
        <source>New Traction Control</source>
        <translation>Neue Traktionskontrolle</translation>
    </message>
    <message id="IDS_NOCALIBRATION">
        <source>Unit is not an IMU or YAW42 - Calibration is NOT allowed!!!</source>
        <translation>Das Gerät ist keine IMU und kein YAW42 - Kalibrierung NICHT erlaubt!!!</translation>
    </message>
    <message id="IDS_NODATA">
        <source>No data to download</source>
        <translation>Keine Daten zum Übertragen</translation>
    </message>
    <message id="IDS_NORESPONSE_MODULE">
        <source>No response from module</source>
        <translation>Keine Antwort vom Modul</translation>
    </message>
    <message id="IDS_NOTCONNECTED_MODULE">
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="IDS_NOTFLOAT">
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' ist keine gültige Gleitkommazahl</translation>
    </message>
    <message id="IDS_NOTINTEGER">
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' ist keine gültige Ganzzahl</translation>
    </message>
    <message id="IDS_NOUNIT">
        <source>No unit found</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
    <message id="IDS_NOUNITDATA">
        <source>No unit data is available to save</source>
        <translation>Keine Gerätedaten zum Speichern vorhanden</translation>
    </message>
    <message id="IDS_READEEPROM">
        <source>Read EEPROM Data</source>
        <translation>EEPROM-Daten lesen</translation>
    </message>
    <message id="IDS_SCALE">
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message id="IDS_SEARCHING1000000">
        <source>Searching for module (br1000000)</source>
        <translation>Modul wird gesucht (br1000000)</translation>
    </message>
    <message id="IDS_SEARCHING115200">
        <source>Searching for module (br115200)</source>
        <translation>Modul wird gesucht (br115200)</translation>
    </message>
    <message id="IDS_SEARCHING38400">
        <source>Searching for module (br38400)</source>
        <translation>Modul wird gesucht (br38400)</translation>
    </message>
    <message id="IDS_SERIALDATA">
        <source>Data is for unit serial number :- </source>
        <translation>Die Daten gehören zum Gerät mit der Seriennummer :- </translation>
    </message>
    <message id="IDS_SERIALFOUND">
        <source>Serial number of unit found is :- </source>
        <translation>Seriennummer des gefundenen Geräts :- </translation>
    </message>
    <message id="IDS_SERIALNUMBER">
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message id="IDS_TOTALMEMORY">
        <source> total physical memory in kilobytes</source>
        <translation> KB physischer Speicher insgesamt</translation>
    </message>
    <message id="IDS_UNITDATA">
        <source>Data is for unit type :- </source>
        <translation>Die Daten gehören zum Gerätetyp :- </translation>
    </message>
    <message id="IDS_UNITFOUND">
        <source>Unit found is type :- </source>
        <translation>Das gefundene Gerät ist vom Typ :- </translation>
    </message>
    <message id="IDS_UNITTYPE">
        <source>Unit Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message id="IDS_UNIT_NOSHEETS">
        <source>Ostrelle has no settings sheets for this unit type, so its settings cannot be shown or edited here. "Read EEPROM Data" reads the unit's settings memory, "Save" keeps that memory in a settings file and "Load" opens the file again.</source>
        <translation>Ostrelle hat für diesen Gerätetyp keine Einstellungsblätter; seine Einstellungen können hier weder angezeigt noch bearbeitet werden. „EEPROM-Daten lesen“ liest den Einstellungsspeicher des Geräts, „Speichern“ legt diesen Speicher in einer Einstellungsdatei ab und „Laden“ öffnet die Datei wieder.</translation>
    </message>
    <message id="IDS_UNKNOWN">
        <source>Unknown unit found!</source>
        <translation>Unbekanntes Gerät gefunden!</translation>
    </message>
    <message id="IDS_UPLOADABORT">
        <source>Aborting EEPROM Upload</source>
        <translation>EEPROM-Übertragung abgebrochen</translation>
    </message>
    <message id="IDS_UPLOADING">
        <source>Uploading EEPROM</source>
        <translation>EEPROM wird übertragen</translation>
    </message>
    <message id="IDS_UPLOAD_ERR">
        <source>An error occurred whilst uploading the EEPROM data to the module</source>
        <translation>Beim Übertragen der EEPROM-Daten zum Modul ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_UPLOAD_OK">
        <source>Upload Complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message id="IDS_VALUE">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="IDS_VALUETOOLARGE">
        <source>'%1' does not fit in %2</source>
        <translation>'%1' passt nicht in %2</translation>
    </message>
    <message id="IDS_WRITEEEPROM">
        <source>Write EEPROM Data</source>
        <translation>EEPROM-Daten schreiben</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR">
        <source>Unit is configured as a Stand Alone (Master)</source>
        <translation>Das Gerät ist als eigenständig (Master) konfiguriert</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR2">
        <source>Please change to ZAVO Module (Slave) and retry</source>
        <translation>Bitte auf ZAVO-Modul (Slave) umstellen und erneut versuchen</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR">
        <source>Unit is configured as a ZAVO Module (Slave)</source>
        <translation>Das Gerät ist als ZAVO-Modul (Slave) konfiguriert</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR2">
        <source>Please change to Stand Alone (Master) and retry</source>
        <translation>Bitte auf eigenständig (Master) umstellen und erneut versuchen</translation>
    </message>
    <message id="IDS_FILEISEMPTY">
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message id="IDS_FILENOTTEXT">
        <source>The file holds binary data, not the text lines of a data file.</source>
        <translation>Die Datei enthält Binärdaten, nicht die Textzeilen einer Datendatei.</translation>
    </message>
    <message id="IDS_FILE_NOHEADER">
        <source>Line %1 reads "%2": a data file lists its channels under a "[header]" line, and the file has none.</source>
        <translation>Zeile %1 lautet „%2“: Eine Datendatei führt ihre Kanäle unter einer Zeile "[header]" auf, und diese Datei hat keine.</translation>
    </message>
    <message id="IDS_FILE_NOHEADERBEFOREDATA">
        <source>The "[data]" line at line %1 has no "[header]" section before it to name the channels.</source>
        <translation>Vor der Zeile "[data]" (Zeile %1) steht kein Abschnitt "[header]", der die Kanäle benennt.</translation>
    </message>
    <message id="IDS_FILE_EMPTYHEADER">
        <source>The "[header]" section at line %1 names no channels.</source>
        <translation>Der Abschnitt "[header]" in Zeile %1 nennt keine Kanäle.</translation>
    </message>
    <message id="IDS_FILE_NODATALINE">
        <source>No "[data]" line follows the "[header]" section at line %1; the file ends at line %2.</source>
        <translation>Auf den Abschnitt "[header]" in Zeile %1 folgt keine Zeile "[data]"; die Datei endet in Zeile %2.</translation>
    </message>
    <message id="IDS_FILE_TOOFEWSAMPLES">
        <source>Line %1: at least two sample lines were expected after this "[data]" line.</source>
        <translation>Zeile %1: Nach dieser Zeile "[data]" wurden mindestens zwei Messwertzeilen erwartet.</translation>
    </message>
    <message id="IDS_SMOOTHDATA">
        <source>Smoothing Data</source>
        <translation>Daten werden geglättet</translation>
    </message>
    <message id="IDS_POSTSMOOTHING">
        <source>Post smoothing...</source>
        <translation>Nachglättung...</translation>
    </message>
    <message id="IDS_CALCSLIP">
        <source>Calculating slip</source>
        <translation>Schwimmwinkel wird berechnet</translation>
    </message>
    <message id="IDS_KALMAN_DONE">
        <source>The Kalman filter has finished: the run in memory is now the filtered run.</source>
        <translation>Der Kalman-Filter ist fertig: Die Fahrt im Speicher ist jetzt die gefilterte Fahrt.</translation>
    </message>
    <message id="IDS_KALMAN_WINDOWSHIDDEN">
        <source>The graph and report windows are hidden while this window is open; they come back when it closes.</source>
        <translation>Die Grafik- und Berichtsfenster sind ausgeblendet, solange dieses Fenster offen ist; sie erscheinen wieder, wenn es geschlossen wird.</translation>
    </message>
    <message id="IDS_Test">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_Direction">
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message id="IDS_TestAverage">
        <source>Test Average</source>
        <translation>Testmittel</translation>
    </message>
    <message id="IDS_RunningMean">
        <source>Running Mean</source>
        <translation>Laufender Mittelwert</translation>
    </message>
    <message id="IDS_Runningstdev">
        <source>Running stdev</source>
        <translation>Laufende Std.-Abw.</translation>
    </message>
    <message id="IDS_Accuracy">
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message id="IDS_STOPPED">
        <source>STOPPED</source>
        <translation>GESTOPPT</translation>
    </message>
    <message id="IDS_StartF2">
        <source>Start F2</source>
        <translation>Start F2</translation>
    </message>
    <message id="IDS_StopF2">
        <source>Stop F2</source>
        <translation>Stopp F2</translation>
    </message>
    <message id="IDS_TEST_ARMED">
        <source>TEST ARMED</source>
        <translation>TEST BEREIT</translation>
    </message>
    <message id="IDS_WAITING_FOR_START_SPEED">
        <source>WAITING FOR START SPEED</source>
        <translation>WARTEN AUF STARTGESCHWINDIGKEIT</translation>
    </message>
    <message id="IDS_RUNNING">
        <source>RUNNING</source>
        <translation>LÄUFT</translation>
    </message>
    <message id="IDS_TEST_OK">
        <source>TEST OK</source>
        <translation>TEST OK</translation>
    </message>
    <message id="IDS_Simulating">
        <source>Simulating</source>
        <translation>Simulation</translation>
    </message>
    <message id="IDS_Decelerating">
        <source>Decelerating</source>
        <translation>Verzögerung</translation>
    </message>
    <message id="IDS_Accel">
        <source>Accelerating</source>
        <translation>Beschleunigung</translation>
    </message>
    <message id="IDS_Speed">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>Der Bereich kann nicht getestet werden: Die Startgeschwindigkeit muss mindestens um die Schrittweite über der Endgeschwindigkeit liegen, und die Schrittweite muss größer als 0 sein</translation>
    </message>
    <message id="IDS_RZ_TOOMANYBANDS">
        <source>The range has more than 40 speed bands</source>
        <translation>Der Bereich hat mehr als 40 Geschwindigkeitsbänder</translation>
    </message>
    <message id="IDS_RZ_CUSTOMRANGE">
        <source>Custom Test Range ...</source>
        <translation>Eigener Testbereich ...</translation>
    </message>
    <message id="IDS_RZ_STARTSPEED">
        <source>Start speed</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message id="IDS_RZ_ENDSPEED">
        <source>End speed</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message id="IDS_RZ_INCREMENT">
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTAID">
        <source>Alignment Aid ...</source>
        <translation>Ausrichthilfe ...</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTERROR">
        <source>Alignment error</source>
        <translation>Ausrichtfehler</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATEOFFILE">
        <source>Sample Rate of file</source>
        <translation>Abtastrate der Datei</translation>
    </message>
    <message id="IDS_RZ_TIMES">
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message id="IDS_RZ_RAWSPEED">
        <source>Raw Speed (GPS Only)</source>
        <translation>Rohgeschwindigkeit (nur GPS)</translation>
    </message>
    <message id="IDS_RZ_CORRECTEDSPEED">
        <source>Corrected Speed (GPS &amp; IMU)</source>
        <translation>Korrigierte Geschwindigkeit (GPS und IMU)</translation>
    </message>
    <message id="IDS_RZ_XACCEL">
        <source>X Acceleration (G)</source>
        <translation>X-Beschleunigung (G)</translation>
    </message>
    <message id="IDS_RZ_FILE">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="IDS_RZ_LOADZAV">
        <source>Load .ZAV File ...</source>
        <translation>.ZAV-Datei laden ...</translation>
    </message>
    <message id="IDS_RZ_LOGFILELOCATION">
        <source>Log File Location ...</source>
        <translation>Speicherort der Protokolle ...</translation>
    </message>
    <message id="IDS_RZ_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="IDS_RZ_SLOW">
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message id="IDS_RZ_MEDIUM">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="IDS_RZ_FAST">
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message id="IDS_RZ_VIEW">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="IDS_RZ_SHOWIMUGRAPH">
        <source>Show IMU Graph</source>
        <translation>IMU-Diagramm anzeigen</translation>
    </message>
    <message id="IDS_RZ_GRAPHTIMESCALE">
        <source>Graph Timescale (s)</source>
        <translation>Zeitskala (s)</translation>
    </message>
    <message id="IDS_RZ_OPTIONS">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="IDS_RZ_USEIMU">
        <source>Use IMU</source>
        <translation>IMU verwenden</translation>
    </message>
    <message id="IDS_RZ_SPEEDUNITS">
        <source>Speed Units</source>
        <translation>Geschwindigkeitseinheit</translation>
    </message>
    <message id="IDS_RZ_UNITSINTEST">
        <source>The speed units cannot be changed while a test is under way: its bands, times and log stay in the units it started with. Stop the test (F2) or reset it (F7) first.</source>
        <translation>Die Geschwindigkeitseinheit kann während eines Tests nicht geändert werden: Seine Bereiche, Zeiten und sein Protokoll bleiben in der Einheit, mit der er begonnen hat. Halten Sie den Test zuerst an (F2) oder setzen Sie ihn zurück (F7).</translation>
    </message>
    <message id="IDS_RZ_HELP">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="IDS_RZ_MANUAL">
        <source>Manual ...</source>
        <translation>Handbuch ...</translation>
    </message>
    <message id="IDS_RZ_ABOUT">
        <source>About ...</source>
        <translation>Info ...</translation>
    </message>
    <message id="IDS_RZ_OPENMANUAL">
        <source>Open Manual</source>
        <translation>Handbuch öffnen</translation>
    </message>
    <message id="IDS_RZ_COMMNOTAVAILABLE">
        <source>Comm %1 not available</source>
        <translation>Comm %1 nicht verfügbar</translation>
    </message>
    <message id="IDS_RZ_LOADINGFILE">
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message id="IDS_RZ_REPLAYCOLUMNS">
        <source>The file has no time, velocity or satellites column, or no data section: it cannot be replayed</source>
        <translation>Die Datei hat keine Spalte für Zeit, Geschwindigkeit oder Satelliten oder keinen Datenabschnitt: Sie kann nicht wiedergegeben werden</translation>
    </message>
    <message id="IDS_RZ_REPLAYACCEL">
        <source>The file's header names no x_accel or y_accel column (it may be cut short): it cannot be replayed</source>
        <translation>Der Kopf der Datei nennt keine Spalte x_accel oder y_accel (er ist vielleicht abgeschnitten): Sie kann nicht wiedergegeben werden</translation>
    </message>
    <message id="IDS_RZ_TESTLOGNAME">
        <source>Test log: %1</source>
        <translation>Testprotokoll: %1</translation>
    </message>
    <message id="IDS_RZ_REPLAYSHORTLINE">
        <source>Line %1 of the file has too few values: nothing was replayed</source>
        <translation>Zeile %1 der Datei hat zu wenige Werte: Es wurde nichts wiedergegeben</translation>
    </message>
    <message id="IDS_RZ_REPLAYNOTNUMBER">
        <source>Line %1 of the file holds a value that is not a number: nothing was replayed</source>
        <translation>Zeile %1 der Datei enthält einen Wert, der keine Zahl ist: Es wurde nichts wiedergegeben</translation>
    </message>
    <message id="IDS_ZR_MOVETOSETLINE">
        <source>The vehicle must be moving before a test line can be set - please drive over the line and try again</source>
        <translation>Das Fahrzeug muss fahren, bevor eine Testlinie gesetzt werden kann - bitte über die Linie fahren und erneut versuchen</translation>
    </message>
    <message id="IDS_ZR_STARTLINESET">
        <source>START LINE Set</source>
        <translation>STARTLINIE gesetzt</translation>
    </message>
    <message id="IDS_ZR_BATHSET">
        <source>START OF BATH Set</source>
        <translation>BECKENANFANG gesetzt</translation>
    </message>
    <message id="IDS_ZR_ENDLINESET">
        <source>END LINE Set</source>
        <translation>ZIELLINIE gesetzt</translation>
    </message>
    <message id="IDS_ZR_WAITSTARTLINE">
        <source>Waiting to set: START LINE</source>
        <translation>Warten auf: STARTLINIE</translation>
    </message>
    <message id="IDS_ZR_WAITBATH">
        <source>Waiting to set: START OF BATH</source>
        <translation>Warten auf: BECKENANFANG</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE">
        <source>Waiting to set: END LINE</source>
        <translation>Warten auf: ZIELLINIE</translation>
    </message>
    <message id="IDS_ZR_LINESSET">
        <source>Test Lines Successfully Set</source>
        <translation>Testlinien erfolgreich gesetzt</translation>
    </message>
    <message id="IDS_ZR_SATSFORLINES">
        <source>Satellites needed before test lines can be set - please wait for satellite reception then try again</source>
        <translation>Satelliten nötig, bevor Testlinien gesetzt werden können - bitte auf Satellitenempfang warten und erneut versuchen</translation>
    </message>
    <message id="IDS_ZR_SATSFORRATIOS">
        <source>Satellites needed before ratios can be calibrated - please wait for satellite reception then try again</source>
        <translation>Satelliten nötig, bevor die Verhältnisse kalibriert werden können - bitte auf Satellitenempfang warten und erneut versuchen</translation>
    </message>
    <message id="IDS_ZR_SATSFORTEST">
        <source>Satellites needed before test starts - please wait for satellite reception then try again</source>
        <translation>Satelliten nötig, bevor der Test beginnt - bitte auf Satellitenempfang warten und erneut versuchen</translation>
    </message>
    <message id="IDS_ZR_LINESNOTSET">
        <source>Test lines not set - please set before testing</source>
        <translation>Testlinien nicht gesetzt - bitte vor dem Test setzen</translation>
    </message>
    <message id="IDS_ZR_NOTCALIBRATED">
        <source>Wheelspeed ratios not calibrated - please calibrate before testing</source>
        <translation>Raddrehzahlverhältnisse nicht kalibriert - bitte vor dem Test kalibrieren</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVENOFILE">
        <source>Autosave enabled but no filename set - please set an autosave directory or disable autosave before testing</source>
        <translation>Automatisches Speichern aktiv, aber kein Dateiname gesetzt - bitte vor dem Test eine Datei wählen oder automatisches Speichern ausschalten</translation>
    </message>
    <message id="IDS_ZR_NOAUTOSAVEFILE">
        <source>No autosave filename specified - please specify a filename before conducting tests or disable autosave feature</source>
        <translation>Keine Datei für automatisches Speichern angegeben - bitte vor den Tests eine Datei angeben oder die Funktion ausschalten</translation>
    </message>
    <message id="IDS_ZR_DRIVETOSTART">
        <source>Drive to: START LINE</source>
        <translation>Fahren zu: STARTLINIE</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGTOEND">
        <source>Calibrating - Drive to: END LINE</source>
        <translation>Kalibrierung - Fahren zu: ZIELLINIE</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILED">
        <source>No wheel speeds were measured between the lines - calibration not done, previous calibration values still in use</source>
        <translation>Zwischen den Linien wurden keine Raddrehzahlen gemessen - keine Kalibrierung, die bisherigen Werte bleiben</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILEDUNSET">
        <source>No wheel speeds were measured between the lines - calibration not done, the wheel speed ratios are still not calibrated</source>
        <translation>Zwischen den Linien wurden keine Raddrehzahlen gemessen - keine Kalibrierung, die Raddrehzahlverhältnisse sind noch nicht kalibriert</translation>
    </message>
    <message id="IDS_ZR_RATIOSCALIBRATED">
        <source>Ratios Successfully Calibrated</source>
        <translation>Verhältnisse erfolgreich kalibriert</translation>
    </message>
    <message id="IDS_ZR_READYFORTEST">
        <source>Ready For Test - Drive To Start Line</source>
        <translation>Testbereit - zur Startlinie fahren</translation>
    </message>
    <message id="IDS_ZR_TESTSTARTED">
        <source>Test Started</source>
        <translation>Test gestartet</translation>
    </message>
    <message id="IDS_ZR_ABORTEDSTART">
        <source>Test Aborted - Start Of Test Not Reached</source>
        <translation>Test abgebrochen - Teststart nicht erreicht</translation>
    </message>
    <message id="IDS_ZR_ABORTEDBATH">
        <source>Test Aborted - Start of Bath Not Reached</source>
        <translation>Test abgebrochen - Beckenanfang nicht erreicht</translation>
    </message>
    <message id="IDS_ZR_MONITORING">
        <source>Monitoring Wheelslip</source>
        <translation>Radschlupf wird überwacht</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE_TEST">
        <source>Waiting for END LINE</source>
        <translation>Warten auf ZIELLINIE</translation>
    </message>
    <message id="IDS_ZR_ENDEDYES">
        <source>Test Ended - Aquaplaning Occurred</source>
        <translation>Test beendet - Aquaplaning aufgetreten</translation>
    </message>
    <message id="IDS_ZR_ENDEDNO">
        <source>Test Ended - Aquaplaning Did Not Occur</source>
        <translation>Test beendet - kein Aquaplaning</translation>
    </message>
    <message id="IDS_ZR_SETLINEBUTTON">
        <source>Set Line (Spacebar)</source>
        <translation>Linie setzen (Leertaste)</translation>
    </message>
    <message id="IDS_ZR_CANCELBUTTON">
        <source>Cancel (Esc)</source>
        <translation>Abbrechen (Esc)</translation>
    </message>
    <message id="IDS_ZR_NOSERIALCOMMS">
        <source>No Serial Comms</source>
        <translation>Keine serielle Verbindung</translation>
    </message>
    <message id="IDS_ZR_RUNABANDONED">
        <source>Run %1 Abandoned - Serial Comms Lost</source>
        <translation>Lauf %1 verworfen - serielle Verbindung verloren</translation>
    </message>
    <message id="IDS_ZR_TIMESAMPLES">
        <source>Time (samples)</source>
        <translation>Zeit (Messpunkte)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEED">
        <source>GPS Speed</source>
        <translation>GPS-Geschwindigkeit</translation>
    </message>
    <message id="IDS_ZR_WHEEL1">
        <source>Wheel Speed (1)</source>
        <translation>Raddrehzahl (1)</translation>
    </message>
    <message id="IDS_ZR_WHEEL2">
        <source>Wheel Speed (2)</source>
        <translation>Raddrehzahl (2)</translation>
    </message>
    <message id="IDS_ZR_WHEEL3">
        <source>Wheel Speed (3)</source>
        <translation>Raddrehzahl (3)</translation>
    </message>
    <message id="IDS_ZR_WHEEL4">
        <source>Wheel Speed (4)</source>
        <translation>Raddrehzahl (4)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEEDLABEL">
        <source>GPS Speed:</source>
        <translation>GPS-Geschwindigkeit:</translation>
    </message>
    <message id="IDS_ZR_NOTSET">
        <source>Not Set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message id="IDS_ZR_FOOTNOTE">
        <source>*In runs where wheel slip threshold has not been reached, these columns show speed and distance at maximum wheel slip.</source>
        <translation>*Bei Läufen, in denen die Schlupfschwelle nicht erreicht wurde, zeigen diese Spalten Geschwindigkeit und Strecke beim größten Radschlupf.</translation>
    </message>
    <message id="IDS_ZR_SETTESTLINES">
        <source>Set Test Lines</source>
        <translation>Testlinien setzen</translation>
    </message>
    <message id="IDS_ZR_CALIBRATE">
        <source>Calibrate Wheel Speeds</source>
        <translation>Raddrehzahlen kalibrieren</translation>
    </message>
    <message id="IDS_ZR_RUNTEST">
        <source>Run Test</source>
        <translation>Test starten</translation>
    </message>
    <message id="IDS_ZR_CANCELTEST">
        <source>Cancel Test</source>
        <translation>Test abbrechen</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTS">
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message id="IDS_ZR_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message id="IDS_ZR_CLEARGRAPH">
        <source>Clear Graph</source>
        <translation>Diagramm löschen</translation>
    </message>
    <message id="IDS_ZR_UNITS">
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message id="IDS_ZR_DISTANCE">
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message id="IDS_ZR_METRES">
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message id="IDS_ZR_FEET">
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDMENU">
        <source>Wheel Slip Threshold</source>
        <translation>Schlupfschwelle</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDITEM">
        <source>Wheel Slip Threshold (%)</source>
        <translation>Schlupfschwelle (%)</translation>
    </message>
    <message id="IDS_ZR_BADTHRESHOLD">
        <source>The wheel slip threshold must be a whole number from 1 to 99 (%) - &quot;%1&quot; was not taken</source>
        <translation>Die Radschlupfschwelle muss eine ganze Zahl von 1 bis 99 (%) sein - „%1“ wurde nicht übernommen</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVERESULTS">
        <source>Autosave Results</source>
        <translation>Ergebnisse automatisch speichern</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVE">
        <source>Autosave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message id="IDS_ZR_SETAUTOSAVEFILE">
        <source>Set Autosave File</source>
        <translation>Datei für automatisches Speichern</translation>
    </message>
    <message id="IDS_ZR_AUTORETEST">
        <source>Auto Retest</source>
        <translation>Automatisch erneut testen</translation>
    </message>
    <message id="IDS_ZR_WHEELDRIVE">
        <source>2 / 4 Wheel Drive</source>
        <translation>2- / 4-Radantrieb</translation>
    </message>
    <message id="IDS_ZR_2WD">
        <source>2 Wheel Drive</source>
        <translation>2-Radantrieb</translation>
    </message>
    <message id="IDS_ZR_4WD">
        <source>4 Wheel Drive</source>
        <translation>4-Radantrieb</translation>
    </message>
    <message id="IDS_ZR_MANUAL">
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message id="IDS_ZR_ABOUT">
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGRATIO">
        <source>Calibrating Ratio</source>
        <translation>Kalibriere Verhältnis</translation>
    </message>
    <message id="IDS_ZR_LINESCANCELLED">
        <source>Setting of test lines cancelled.

If any test lines were set by accident, please set them again.</source>
        <translation>Setzen der Testlinien abgebrochen.

Falls eine Linie versehentlich gesetzt wurde, bitte erneut setzen.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLED">
        <source>Calibration cancelled.

Previous calibration values still in use.</source>
        <translation>Kalibrierung abgebrochen.

Die bisherigen Werte bleiben in Gebrauch.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLEDUNSET">
        <source>Calibration cancelled.

The wheel speed ratios are still not calibrated.</source>
        <translation>Kalibrierung abgebrochen.

Die Raddrehzahlverhältnisse sind noch nicht kalibriert.</translation>
    </message>
    <message id="IDS_ZR_READY">
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message id="IDS_ZR_LOWSATS">
        <source>Low Sats</source>
        <translation>Wenig Satelliten</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTSFILE">
        <source>Save Results File</source>
        <translation>Ergebnisdatei speichern</translation>
    </message>
    <message id="IDS_ZR_SELECTAUTOSAVE">
        <source>Select Autosave Results File</source>
        <translation>Datei für automatisches Speichern wählen</translation>
    </message>
    <message id="IDS_ZR_CONFIGDAMAGED">
        <source>The settings file %1 cannot be read (line %2); it is left as it is and the program goes on with its current settings</source>
        <translation>Die Einstellungsdatei %1 ist nicht lesbar (Zeile %2); sie bleibt unverändert, und das Programm arbeitet mit den aktuellen Einstellungen weiter</translation>
    </message>
    <message id="IDS_ZR_ENTRANCESPEED">
        <source>Entrance Speed</source>
        <translation>Einfahrgeschwindigkeit</translation>
    </message>
    <message id="IDS_ZR_WHEELSLIP">
        <source>Wheel Slip</source>
        <translation>Radschlupf</translation>
    </message>
    <message id="IDS_ZR_APSPEED">
        <source>Zoreredar Speed*</source>
        <translation>Zoreredar-Geschwindigkeit*</translation>
    </message>
    <message id="IDS_ZR_APDISTANCE">
        <source>Zoreredar Distance*</source>
        <translation>Zoreredar-Strecke*</translation>
    </message>
    <message id="IDS_ZR_APOCCURED">
        <source>Aquaplaning Occured</source>
        <translation>Aquaplaning aufgetreten</translation>
    </message>
    <message id="IDS_ZR_VELOCITY">
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEEDLABEL">
        <source>Wheel Speed:</source>
        <translation>Raddrehzahl:</translation>
    </message>
    <message id="IDS_ZR_RATIOLABEL">
        <source>Ratio:</source>
        <translation>Verhältnis:</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEED">
        <source>Wheel Speed</source>
        <translation>Raddrehzahl</translation>
    </message>
    <message id="IDS_LW_CHART">
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message id="IDS_LW_AXIS">
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message id="IDS_LW_SERIES">
        <source>Series</source>
        <translation>Reihen</translation>
    </message>
    <message id="IDS_LW_LINEWIDTH">
        <source>Line width</source>
        <translation>Linienstärke</translation>
    </message>
    <message id="IDS_GCIRCLE">
        <source>G-circle</source>
        <translation>G-Kreis</translation>
    </message>
    <message id="IDS_CLOSEGCIRCLE">
        <source>Close G-circle</source>
        <translation>G-Kreis schließen</translation>
    </message>
    <message id="IDS_NOZAVOCONNECTED">
        <source>No ZAVO connected</source>
        <translation>Kein ZAVO verbunden</translation>
    </message>
    <message id="IDS_NOCOMMS_TDLBOX">
        <source>No Tindrel connected</source>
        <translation>Kein Tindrel verbunden</translation>
    </message>
    <message id="IDS_AVERAGEIS">
        <source>Average heading</source>
        <translation>Mittlerer Kurs</translation>
    </message>
    <message id="IDS_ENTERAVERAGE">
        <source>Enter average heading of straight ahead</source>
        <translation>Mittleren Kurs der Geradeausfahrt eingeben</translation>
    </message>
    <message id="IDS_STOPAUTO">
        <source>Press brake trigger to stop sampling</source>
        <translation>Bremsauslöser drücken, um die Messung zu beenden</translation>
    </message>
    <message id="IDS_STARTAUTO">
        <source>Press brake trigger to start sampling</source>
        <translation>Bremsauslöser drücken, um die Messung zu starten</translation>
    </message>
    <message id="IDS_AUTOSAMPLE">
        <source>Auto sample</source>
        <translation>Automatisch messen</translation>
    </message>
    <message id="IDS_CLEARAVERAGE">
        <source>Clear Average Heading</source>
        <translation>Mittleren Kurs löschen</translation>
    </message>
    <message id="IDS_DL_CAPTION">
        <source>Disk Logging</source>
        <translation>Festplattenaufzeichnung</translation>
    </message>
    <message id="IDS_DL_FILENAME">
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message id="IDS_SIZE">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="IDS_LOCATION">
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message id="IDS_DL_START">
        <source>Start F2</source>
        <translation>Start F2</translation>
    </message>
    <message id="IDS_DL_STOP">
        <source>Stop F3</source>
        <translation>Stopp F3</translation>
    </message>
    <message id="IDS_DL_GRAPH">
        <source>Graph Last File F5</source>
        <translation>Letzte Datei grafisch F5</translation>
    </message>
    <message id="IDS_DL_NEWFILE">
        <source>New File F7</source>
        <translation>Neue Datei F7</translation>
    </message>
    <message id="IDS_DL_FILTER">
        <source>Filter &amp;&amp;
Rescan F8</source>
        <translation>Filtern &amp;&amp;
Neu auswerten F8</translation>
    </message>
    <message id="IDS_DL_AUTOFILTER">
        <source>Auto Filter and scan</source>
        <translation>Automatisch filtern und auswerten</translation>
    </message>
    <message id="IDS_DL_LOGCONTINUOUS">
        <source>Log Continuously</source>
        <translation>Ständig aufzeichnen</translation>
    </message>
    <message id="IDS_DL_ENABLEVOICE">
        <source>Enable Voice Tagging</source>
        <translation>Sprachmarken einschalten</translation>
    </message>
    <message id="IDS_DL_VOICETAGGING">
        <source>Voice Tagging</source>
        <translation>Sprachmarken</translation>
    </message>
    <message id="IDS_DL_RECORD">
        <source>Record F12</source>
        <translation>Aufnehmen F12</translation>
    </message>
    <message id="IDS_DL_STOPRECORD">
        <source>Stop F12</source>
        <translation>Stopp F12</translation>
    </message>
    <message id="IDS_DL_WAITINGCOMMS">
        <source>Waiting for comms</source>
        <translation>Warte auf Daten</translation>
    </message>
    <message id="IDS_DL_STOPPED">
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message id="IDS_LOGGING">
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message id="IDS_WAITINGMOVE">
        <source>Waiting for movement</source>
        <translation>Warte auf Bewegung</translation>
    </message>
    <message id="IDS_CANTCREATEDIR">
        <source>Unable to create directory</source>
        <translation>Ordner kann nicht angelegt werden</translation>
    </message>
    <message id="IDS_BYTES">
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message id="IDS_CANTAPPEND">
        <source>Unable to append to file</source>
        <translation>An die Datei kann nicht angehängt werden</translation>
    </message>
    <message id="IDS_CLOSEWARNING">
        <source>Closing PC file manager will disable the logging of serial comms
Are you sure you want to close PC file manager?</source>
        <translation>Das Schließen der PC-Dateiverwaltung beendet die Aufzeichnung der seriellen Daten
PC-Dateiverwaltung wirklich schließen?</translation>
    </message>
    <message id="IDS_CONFIRMATION">
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message id="IDS_INVALIDNAME">
        <source>is not a valid filename</source>
        <translation>ist kein gültiger Dateiname</translation>
    </message>
    <message id="IDS_NAMESET">
        <source>Filename set</source>
        <translation>Dateiname festgelegt</translation>
    </message>
    <message id="IDS_DL_ENTERNAME">
        <source>Enter new file name</source>
        <translation>Neuen Dateinamen eingeben</translation>
    </message>
    <message id="IDS_FILEEXTAUTOMATIC">
        <source>File extension will be added automatically</source>
        <translation>Die Dateiendung wird automatisch angefügt</translation>
    </message>
    <message id="IDS_DL_WRITEFAILED">
        <source>Logging stopped; the lines written so far are kept. Unable to write to</source>
        <translation>Aufzeichnung angehalten; die bisher geschriebenen Zeilen bleiben erhalten. Schreiben nicht möglich in</translation>
    </message>
    <message id="IDS_DL_VOICEFAILED">
        <source>Unable to record the voice tag</source>
        <translation>Die Sprachmarke kann nicht aufgenommen werden</translation>
    </message>
    <message id="IDS_DL_FILTERFAILED">
        <source>The file could not be filtered</source>
        <translation>Die Datei konnte nicht gefiltert werden</translation>
    </message>
    <message id="IDS_DL_NOTHINGLOGGED">
        <source>Nothing has been logged yet: there is no file to graph.</source>
        <translation>Es wurde noch nichts aufgezeichnet: Es gibt keine Datei für die Grafik.</translation>
    </message>
    <message id="IDS_KS_CUSTOMTEST">
        <source>Custom Test</source>
        <translation>Benutzerdefinierter Test</translation>
    </message>
    <message id="IDS_KS_STARTSPEED">
        <source>Start speed</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message id="IDS_KS_ENDSPEED">
        <source>End speed</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message id="IDS_KS_ENDDISTANCE">
        <source>End distance</source>
        <translation>Enddistanz</translation>
    </message>
    <message id="IDS_KS_USEENDSPEED">
        <source>Use end speed</source>
        <translation>Endgeschwindigkeit verwenden</translation>
    </message>
    <message id="IDS_KS_USEENDDISTANCE">
        <source>Use end distance</source>
        <translation>Enddistanz verwenden</translation>
    </message>
    <message id="IDS_KS_SCAN">
        <source>Scan</source>
        <translation>Auswerten</translation>
    </message>
    <message id="IDS_VMAX">
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message id="IDS_QTRMILE">
        <source>Qtr. mile</source>
        <translation>1/4 Meile</translation>
    </message>
    <message id="IDS_CUSTOM">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="IDS_STARTINVALID">
        <source>Start speed is not a valid number</source>
        <translation>Startgeschwindigkeit ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_ENDINVALID">
        <source>End speed is not a valid number</source>
        <translation>Endgeschwindigkeit ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_DISTINVALID">
        <source>End distance is not a valid number</source>
        <translation>Enddistanz ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_STARTMUSTBEGREATER">
        <source>Start speed must be greater than end speed</source>
        <translation>Startgeschwindigkeit muss größer als Endgeschwindigkeit sein</translation>
    </message>
    <message id="IDS_DISTANCEZERO">
        <source>Distance must be greater than zero</source>
        <translation>Distanz muss größer als null sein</translation>
    </message>
    <message id="IDS_STARTMUSTBELESS">
        <source>Start speed must be less than end speed</source>
        <translation>Startgeschwindigkeit muss kleiner als Endgeschwindigkeit sein</translation>
    </message>
    <message id="IDS_VALUEERROR">
        <source>Invalid data entered for Value parameter in M</source>
        <translation>Ungültige Eingabe für den Parameter Wert in M</translation>
    </message>
    <message id="IDS_REPORTGENERATORSETTINGS">
        <source>Report Generator Settings</source>
        <translation>Einstellungen des Berichtsgenerators</translation>
    </message>
    <message id="IDS_STARTOFTEST">
        <source>Start of Test</source>
        <translation>Testbeginn</translation>
    </message>
    <message id="IDS_ENDOFTEST">
        <source>End of Test</source>
        <translation>Testende</translation>
    </message>
    <message id="IDS_TESTLINE">
        <source>Test Line</source>
        <translation>Testzeile</translation>
    </message>
    <message id="IDS_COLUMNAVERAGE">
        <source>Column Average</source>
        <translation>Spaltenmittelwert</translation>
    </message>
    <message id="IDS_COLUMN">
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message id="IDS_NAME_LABEL">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="IDS_SMOOTH_LEVEL_WARNING">
        <source>Please enter a smooth level of 1 or more</source>
        <translation>Bitte eine Glättungsstufe von 1 oder mehr eingeben</translation>
    </message>
    <message id="IDS_RADIUS_WARNING">
        <source>Please enter a maximum radius above 0</source>
        <translation>Bitte einen maximalen Radius über 0 eingeben</translation>
    </message>
    <message id="IDS_ENTERMAXRADIUS">
        <source>Enter maximum radius</source>
        <translation>Maximalen Radius eingeben</translation>
    </message>
    <message id="IDS_ENTERSMOOTHLEVEL">
        <source>Enter GPS heading smooth level</source>
        <translation>Glättungsstufe des GPS-Kurses eingeben</translation>
    </message>
    <message id="IDS_NOTEPAD">
        <source>Notepad</source>
        <translation>Notizblock</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARAY">
        <source>Tindrel Summary</source>
        <translation>Tindrel-Übersicht</translation>
    </message>
    <message id="IDS_ZAVO_SUMMARY">
        <source>ZAVO Summary</source>
        <translation>ZAVO-Übersicht</translation>
    </message>
    <message id="IDS_TDLBOXSETTINGS">
        <source>Tindrel Settings</source>
        <translation>Tindrel-Einstellungen</translation>
    </message>
    <message id="IDS_UNDQMODULES">
        <source>UNDQ Modules</source>
        <translation>UNDQ-Module</translation>
    </message>
    <message id="IDS_EMAIL">
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="IDS_CLOSESUMMARY">
        <source>Close Summary</source>
        <translation>Übersicht schließen</translation>
    </message>
    <message id="IDS_EXPANDSECTION">
        <source>Click on section heading to expand</source>
        <translation>Zum Aufklappen auf die Abschnittsüberschrift klicken</translation>
    </message>
    <message id="IDS_VERSION">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="IDS_REVISION">
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message id="IDS_HARDWARE_REVISION">
        <source>Hardware Revision</source>
        <translation>Hardware-Revision</translation>
    </message>
    <message id="IDS_LOGRATE">
        <source>Log Rate</source>
        <translation>Aufzeichnungsrate</translation>
    </message>
    <message id="IDS_LOGCONDITIONS">
        <source>Log Conditions</source>
        <translation>Aufzeichnungsbedingungen</translation>
    </message>
    <message id="IDS_LOGCONTINUOUS">
        <source>Log continuously</source>
        <translation>Ständig aufzeichnen</translation>
    </message>
    <message id="IDS_LOGADVANCED">
        <source>Advanced log options</source>
        <translation>Erweiterte Aufzeichnungsoptionen</translation>
    </message>
    <message id="IDS_LOGWHENMOVING">
        <source>Log only when moving</source>
        <translation>Nur bei Bewegung aufzeichnen</translation>
    </message>
    <message id="IDS_MEMFREE">
        <source>Memory Free</source>
        <translation>Freier Speicher</translation>
    </message>
    <message id="IDS_GPSVERSION">
        <source>GPS Version</source>
        <translation>GPS-Version</translation>
    </message>
    <message id="IDS_GPSOPTIMISATION">
        <source>GPS Optimisation</source>
        <translation>GPS-Optimierung</translation>
    </message>
    <message id="IDS_LOWDYNAMICS">
        <source>Low Dynamics</source>
        <translation>Niedrige Dynamik</translation>
    </message>
    <message id="IDS_HIGHDYNAMICS">
        <source>High Dynamics</source>
        <translation>Hohe Dynamik</translation>
    </message>
    <message id="IDS_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_SERIALOUTPUT">
        <source>Serial Output</source>
        <translation>Serieller Ausgang</translation>
    </message>
    <message id="IDS_NONEFOUND">
        <source>None Found</source>
        <translation>Keine gefunden</translation>
    </message>
    <message id="IDS_ARRANGEHINT">
        <source>Click and drag any of the windows to a desired position within the available screen area, shown with a black background</source>
        <translation>Fenster anklicken und an die gewünschte Stelle im verfügbaren Bildschirmbereich (schwarz dargestellt) ziehen</translation>
    </message>
    <message id="IDS_WAYLANDPLACES">
        <source>The window system places the windows itself: they cannot be arranged here.</source>
        <translation>Das Fenstersystem platziert die Fenster selbst: Sie können hier nicht angeordnet werden.</translation>
    </message>
    <message id="IDS_LOADINGARRANGEWINDOWS">
        <source>Calculating window positions</source>
        <translation>Fensterpositionen werden berechnet</translation>
    </message>
    <message id="IDS_SETSECTORSTART">
        <source>Set Sector Start (1-6)</source>
        <translation>Sektoranfang setzen (1-6)</translation>
    </message>
    <message id="IDS_SETSECTOREND">
        <source>Set Sector End (Shift + 1-6)</source>
        <translation>Sektorende setzen (Umschalt + 1-6)</translation>
    </message>
    <message id="IDS_CLEARSECTORSITEM">
        <source>Clear All (Shift + C)</source>
        <translation>Alle löschen (Umschalt + C)</translation>
    </message>
    <message id="IDS_DRIFTMODE">
        <source>Drift Mode</source>
        <translation>Drift-Modus</translation>
    </message>
    <message id="IDS_ACCUMULATIVESPLIT">
        <source>Split Line</source>
        <translation>Zwischenzeitlinie</translation>
    </message>
    <message id="IDS_REPLAY">
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message id="IDS_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message id="IDS_EXPORTRESULTS">
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message id="IDS_ACCEL">
        <source>Accel results</source>
        <translation>Beschleunigungsergebnisse</translation>
    </message>
    <message id="IDS_DECEL">
        <source>Decel results</source>
        <translation>Bremsergebnisse</translation>
    </message>
    <message id="IDS_SETSECTORS">
        <source>Please set a sector start/end point</source>
        <translation>Bitte einen Sektorstart-/-endpunkt setzen</translation>
    </message>
    <message id="IDS_PEAKANGLE">
        <source>Peak Drift</source>
        <translation>Maximaler Drift</translation>
    </message>
    <message id="IDS_AVGG">
        <source>Average G</source>
        <translation>Mittleres G</translation>
    </message>
    <message id="IDS_AVGSPEED">
        <source>Average Speed</source>
        <translation>Durchschnittsgeschwindigkeit</translation>
    </message>
    <message id="IDS_SCORE">
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message id="IDS_STOPREPLAY">
        <source>Stop Replay</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message id="IDS_SETSECTORSTARTINFO">
        <source>To set sector start point, position cursor on main graph and press sector number key</source>
        <translation>Zum Setzen des Sektorstarts den Cursor im Hauptdiagramm positionieren und die Taste der Sektornummer drücken</translation>
    </message>
    <message id="IDS_SETSECTORENDINFO">
        <source>To set sector end point, position cursor on main graph and press shift + sector number key</source>
        <translation>Zum Setzen des Sektorendes den Cursor im Hauptdiagramm positionieren und Umschalt + Taste der Sektornummer drücken</translation>
    </message>
    <message id="IDS_CLEARSECTORS">
        <source>Clear all sector information?</source>
        <translation>Alle Sektorinformationen löschen?</translation>
    </message>
    <message id="IDS_SECTORSCLEARED">
        <source>Sector information has been cleared</source>
        <translation>Die Sektorinformationen wurden gelöscht</translation>
    </message>
    <message id="IDS_NOSTARTSET">
        <source>No Start/finish line set.</source>
        <translation>Keine Start-/Ziellinie gesetzt.</translation>
    </message>
    <message id="IDS_SETSTARTORLOADFILE">
        <source>Either move the cursor in the graph window to the desired point and press the spacebar, or load in a split file.</source>
        <translation>Entweder den Cursor im Diagrammfenster an die gewünschte Stelle bewegen und die Leertaste drücken oder eine Split-Datei laden.</translation>
    </message>
    <message id="IDS_DRIFTGCAPTION">
        <source>Drift G</source>
        <translation>Drift G</translation>
    </message>
    <message id="IDS_DRIFTMETERCAPTION">
        <source>Drift Meter</source>
        <translation>Driftanzeige</translation>
    </message>
    <message id="IDS_DRIFTRESULTSCAPTION">
        <source>Drift Results</source>
        <translation>Driftergebnisse</translation>
    </message>
    <message id="IDS_DRIFTANGLECAPTION">
        <source>Drift Angle °</source>
        <translation>Driftwinkel °</translation>
    </message>
    <message id="IDS_TERM_CONNECT">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="IDS_TERM_DISCONNECT">
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message id="IDS_TERM_CLEARSCREEN">
        <source>Clear Screen</source>
        <translation>Bildschirm löschen</translation>
    </message>
    <message id="IDS_TERM_LOG">
        <source>Log serial data</source>
        <translation>Serielle Daten aufzeichnen</translation>
    </message>
    <message id="IDS_TERM_STOPLOG">
        <source>Stop logging</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message id="IDS_TERM_ASCIICHART">
        <source>Ascii Chart</source>
        <translation>ASCII-Tabelle</translation>
    </message>
    <message id="IDS_TERM_CLOSE">
        <source>Close Terminal</source>
        <translation>Terminal schließen</translation>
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
        <translation>Keine</translation>
    </message>
    <message id="IDS_TERM_DEC">
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message id="IDS_TERM_BINARY">
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message id="IDS_TERM_TOTALCHARS">
        <source>Total Chars Received :</source>
        <translation>Empfangene Zeichen gesamt :</translation>
    </message>
    <message id="IDS_TERM_COUNTER">
        <source>Counter :</source>
        <translation>Zähler :</translation>
    </message>
    <message id="IDS_TERM_RESETCOUNTERS">
        <source>Reset Counters</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message id="IDS_TERM_ENABLECOUNTERS">
        <source>Enable Counters</source>
        <translation>Zähler aktivieren</translation>
    </message>
    <message id="IDS_TERM_SEND">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="IDS_TERM_ADDTOLIST">
        <source>Add to List</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message id="IDS_TERM_LINEEND_NONE">
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message id="IDS_TERM_PERIODIC">
        <source>Send periodically</source>
        <translation>Periodisch senden</translation>
    </message>
    <message id="IDS_TERM_REPEATEDLY">
        <source>Send Repeatedly</source>
        <translation>Wiederholt senden</translation>
    </message>
    <message id="IDS_TERM_TRANSMITDELAY">
        <source>Transmit Delay - </source>
        <translation>Sendeverzögerung - </translation>
    </message>
    <message id="IDS_TERM_TXERROR">
        <source>Error in text to transmit</source>
        <translation>Fehler im zu sendenden Text</translation>
    </message>
    <message id="IDS_TERM_OUTPUTSTILLOFF">
        <source>The logger's serial data is still switched off, so no live data can arrive. Open the Terminal and send &quot;serial data ON&quot;, or switch the logger off and on again.</source>
        <translation>Die seriellen Daten des Loggers sind noch ausgeschaltet, daher kommen keine Live-Daten an. Öffnen Sie das Terminal und senden Sie „serial data ON“, oder schalten Sie den Logger aus und wieder ein.</translation>
    </message>
    <message id="IDS_TERM_LISTTOOLONG">
        <source>The transmit list file %1 holds more than the list takes (%2 entries, %3 MB): the lines beyond were not loaded.</source>
        <translation>Die Sendelisten-Datei %1 enthält mehr, als die Liste aufnimmt (%2 Einträge, %3 MB): die Zeilen darüber hinaus wurden nicht geladen.</translation>
    </message>
    <message id="IDS_TERM_TEXTFILTER">
        <source>Text Document</source>
        <translation>Textdokument</translation>
    </message>
    <message id="IDS_TERM_OVERWRITE">
        <source>Do you wish to overwrite it ?</source>
        <translation>Möchten Sie sie überschreiben ?</translation>
    </message>
    <message id="IDS_TERM_LOGFAILED">
        <source>The terminal log could not be written and has been stopped:</source>
        <translation>Das Terminal-Protokoll konnte nicht geschrieben werden und wurde beendet:</translation>
    </message>
    <message id="IDS_BAUDRATE">
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message id="IDS_FORMATCF">
        <source>Format Compact Flash</source>
        <translation>Compact Flash formatieren</translation>
    </message>
    <message id="IDS_FORMATMMC">
        <source>Format MMC</source>
        <translation>MMC formatieren</translation>
    </message>
    <message id="IDS_KS_CAPTION">
        <source>Format Disk</source>
        <translation>Datenträger formatieren</translation>
    </message>
    <message id="IDS_KS_LABEL1">
        <source>Select Compact Flash drive from list</source>
        <translation>Compact-Flash-Laufwerk aus der Liste wählen</translation>
    </message>
    <message id="IDS_KS_NOCARD">
        <source>No removable card was found. Put the card in its reader and open this window again.</source>
        <translation>Es wurde keine Wechselkarte gefunden. Stecken Sie die Karte in ihr Lesegerät und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message id="IDS_FORMATTING">
        <source>Formatting please wait...</source>
        <translation>Formatierung läuft, bitte warten...</translation>
    </message>
    <message id="IDS_BPS">
        <source>bytes per sector</source>
        <translation>Bytes pro Sektor</translation>
    </message>
    <message id="IDS_NODISK">
        <source>No Disk</source>
        <translation>Kein Datenträger</translation>
    </message>
    <message id="IDS_FORMATSURE">
        <source>Format %1: Are you sure?</source>
        <translation>%1 formatieren: Sind Sie sicher?</translation>
    </message>
    <message id="IDS_DISKSIZEFAILED">
        <source>Unable to read disk size.  Format failed</source>
        <translation>Datenträgergröße nicht lesbar.  Formatierung fehlgeschlagen</translation>
    </message>
    <message id="IDS_FORMATCOMPLETE">
        <source>Format Complete</source>
        <translation>Formatierung abgeschlossen</translation>
    </message>
    <message id="IDS_FORMATFAILED">
        <source>Format Failed</source>
        <translation>Formatierung fehlgeschlagen</translation>
    </message>
    <message id="IDS_FORMATAGAIN">
        <source>The card must be formatted again before a logger can use it.</source>
        <translation>Die Karte muss erneut formatiert werden, bevor ein Logger sie verwenden kann.</translation>
    </message>
    <message id="IDS_FORMATCANCELLED">
        <source>Format cancelled.</source>
        <translation>Formatierung abgebrochen.</translation>
    </message>
    <message id="IDS_FORMATSTOPPING">
        <source>Stopping after the current attempt...</source>
        <translation>Abbruch nach dem laufenden Versuch...</translation>
    </message>
    <message id="IDS_NOMKFS">
        <source>The program mkfs.fat was not found. Install the package dosfstools to format cards.</source>
        <translation>Das Programm mkfs.fat wurde nicht gefunden. Installieren Sie das Paket dosfstools, um Karten zu formatieren.</translation>
    </message>
    <message id="IDS_NORIGHTS">
        <source>You may not write to %1 and pkexec is not installed. Install pkexec (package pkexec) or ask your administrator for write access to the card.</source>
        <translation>Sie dürfen nicht auf %1 schreiben, und pkexec ist nicht installiert. Installieren Sie pkexec (Paket pkexec) oder bitten Sie Ihren Administrator um Schreibzugriff auf die Karte.</translation>
    </message>
    <message id="IDS_NOTAUTHORISED">
        <source>Formatting %1 was not authorised.</source>
        <translation>Die Formatierung von %1 wurde nicht erlaubt.</translation>
    </message>
    <message id="IDS_CARDBUSY">
        <source>The card is in use at %1 and could not be unmounted. Close the programs and windows that use it, then try again.</source>
        <translation>Die Karte wird unter %1 verwendet und konnte nicht ausgehängt werden. Schließen Sie die Programme und Fenster, die sie verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message id="IDS_UNMOUNTFAILED">
        <source>The card could not be unmounted: %1</source>
        <translation>Die Karte konnte nicht ausgehängt werden: %1</translation>
    </message>
    <message id="IDS_CARDLISTFAILED">
        <source>The list of drives could not be read (lsblk).</source>
        <translation>Die Liste der Laufwerke konnte nicht gelesen werden (lsblk).</translation>
    </message>
    <message id="IDS_CIRCUITTRACK">
        <source>Circuit Track</source>
        <translation>Streckenverlauf</translation>
    </message>
    <message id="IDS_BACKGROUNDIMAGE">
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message id="IDS_BITMAPFILES">
        <source>Bitmap pictures</source>
        <translation>Bitmap-Bilder</translation>
    </message>
    <message id="IDS_GATEFEWPOSITIONS">
        <source>Not enough positions yet to set a gate. Drive on and try again.</source>
        <translation>Noch nicht genug Positionen, um ein Tor zu setzen. Fahren Sie weiter und versuchen Sie es erneut.</translation>
    </message>
    <message id="IDS_GATENOTMOVING">
        <source>The vehicle is not moving: a gate takes its direction from the last ten positions.</source>
        <translation>Das Fahrzeug bewegt sich nicht: ein Tor nimmt seine Richtung aus den letzten zehn Positionen.</translation>
    </message>
    <message id="IDS_LAP">
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message id="IDS_LASTSECTOR">
        <source>Last Sector</source>
        <translation>Letzter Sektor</translation>
    </message>
    <message id="IDS_LAPCUT">
        <source>Cut</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="IDS_LAPUNFINISHED">
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message id="IDS_SPLITTIMES">
        <source>Split Times</source>
        <translation>Zwischenzeiten</translation>
    </message>
    <message id="IDS_REPLAYFILE">
        <source>Replay File</source>
        <translation>Datei abspielen</translation>
    </message>
    <message id="IDS_REPLAYINGFILE">
        <source>Replaying file</source>
        <translation>Datei wird abgespielt</translation>
    </message>
    <message id="IDS_RESETDATA">
        <source>Reset Data</source>
        <translation>Daten zurücksetzen</translation>
    </message>
    <message id="IDS_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
    <message id="IDS_QUICKSCAN">
        <source>Quick Scan</source>
        <translation>Schnelldurchlauf</translation>
    </message>
    <message id="IDS_SCREENUPDATEDELAY">
        <source>Screen Update Delay</source>
        <translation>Bildschirmaktualisierung</translation>
    </message>
    <message id="IDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Zwischenzeit ab Start / Ziel</translation>
    </message>
    <message id="IDS_OVERLAY">
        <source>Overlay</source>
        <translation>Überlagerung</translation>
    </message>
    <message id="IDS_LINETHICKNESS">
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message id="IDS_MANUALSCALE">
        <source>Manual Scale</source>
        <translation>Manueller Maßstab</translation>
    </message>
    <message id="IDS_AUTOCENTRE">
        <source>Auto Centre</source>
        <translation>Automatisch zentrieren</translation>
    </message>
    <message id="IDS_SHOWDIRECTION">
        <source>Show Direction</source>
        <translation>Richtung anzeigen</translation>
    </message>
    <message id="IDS_SAVELAPTIMES">
        <source>Save Lap Times</source>
        <translation>Rundenzeiten speichern</translation>
    </message>
    <message id="IDS_LAPTIMES">
        <source>Lap Times</source>
        <translation>Rundenzeiten</translation>
    </message>
    <message id="IDS_EXPORTCIRCUITTRACK">
        <source>Export Circuit Track</source>
        <translation>Streckenkarte exportieren</translation>
    </message>
    <message id="IDS_CLOSEREALTIMEPLOT">
        <source>Close Real Time Plot</source>
        <translation>Echtzeitanzeige schließen</translation>
    </message>
    <message id="IDS_NOBASEPOINT">
        <source>Base point has not been calculated</source>
        <translation>Der Bezugspunkt wurde noch nicht berechnet</translation>
    </message>
    <message id="IDS_WAITFORCOMMS">
        <source>Please wait for comms to establish</source>
        <translation>Bitte warten, bis die Verbindung steht</translation>
    </message>
    <message id="IDS_LAPCSVFILTER">
        <source>commas separated values</source>
        <translation>kommagetrennte Werte</translation>
    </message>
    <message id="IDS_TEXTFILTER">
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message id="IDS_SAVE_IMUKFSTATUS">
        <source>RMS Position Error</source>
        <translation>RMS-Positionsfehler</translation>
    </message>
    <message id="IDS_GETGPSSPEED">
        <source>Request GPS Speed</source>
        <translation>GPS-Rate abfragen</translation>
    </message>
    <message id="IDS_SETLOGSPEED">
        <source>Set CF Log Speed</source>
        <translation>CF-Aufzeichnungsrate einstellen</translation>
    </message>
    <message id="IDS_CF_LOG_SPEEDFAIL">
        <source>An error occurred whilst setting CF log rate</source>
        <translation>Fehler beim Einstellen der CF-Aufzeichnungsrate</translation>
    </message>
    <message id="IDS_GETLOGSPEED">
        <source>Request CF Log Speed</source>
        <translation>CF-Aufzeichnungsrate abfragen</translation>
    </message>
    <message id="IDS_SETSTOPDELAY">
        <source>Set Stop Log Delay</source>
        <translation>Verzögerung für Aufzeichnungsende einstellen</translation>
    </message>
    <message id="IDS_STOPDELAYFAIL">
        <source>An error occurred whilst setting stop log delay</source>
        <translation>Fehler beim Einstellen der Verzögerung für das Aufzeichnungsende</translation>
    </message>
    <message id="IDS_GETSTOPDELAY">
        <source>Request Stop Log Delay</source>
        <translation>Verzögerung für Aufzeichnungsende abfragen</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE">
        <source>Setting CAN mode</source>
        <translation>CAN-Modus wird eingestellt</translation>
    </message>
    <message id="IDS_ZVL_CANMSG_FAIL">
        <source>An error occurred whilst setting Corvantis CAN messages</source>
        <translation>Fehler beim Einstellen der Corvantis-CAN-Nachrichten</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE_FAIL">
        <source>An error occurred whilst setting CAN us mode</source>
        <translation>Fehler beim Einstellen des CAN-Bus-Modus</translation>
    </message>
    <message id="IDS_GET_CORVANTISMODE">
        <source>Reading CAN mode</source>
        <translation>CAN-Modus wird gelesen</translation>
    </message>
    <message id="IDS_SET_CANTXID">
        <source>Setting Corvantis CAN Tx Identifiers</source>
        <translation>Corvantis-CAN-Sendekennungen werden eingestellt</translation>
    </message>
    <message id="IDS_GET_CANTXID">
        <source>Reading Corvantis CAN Tx Identifiers</source>
        <translation>Corvantis-CAN-Sendekennungen werden gelesen</translation>
    </message>
    <message id="IDS_SET_TDLCANTXID">
        <source>Setting UNDQ CAN Tx Identifiers</source>
        <translation>UNDQ-CAN-Sendekennungen werden eingestellt</translation>
    </message>
    <message id="IDS_GET_TDLCANTXID">
        <source>Reading UNDQ CAN Tx Identifiers</source>
        <translation>UNDQ-CAN-Sendekennungen werden gelesen</translation>
    </message>
    <message id="IDS_CANTXID_FAIL">
        <source>An error occurred whilst downloading Corvantis CAN Tx Identifiers</source>
        <translation>Fehler beim Übertragen der Corvantis-CAN-Sendekennungen</translation>
    </message>
    <message id="IDS_TDLCANTXID_FAIL">
        <source>An error occurred whilst downloading UNDQ CAN Tx Identifiers</source>
        <translation>Fehler beim Übertragen der UNDQ-CAN-Sendekennungen</translation>
    </message>
    <message id="IDS_SET_CANBAUD">
        <source>Set CAN Baud Rate</source>
        <translation>CAN-Baudrate einstellen</translation>
    </message>
    <message id="IDS_GET_CANBAUD">
        <source>Read CAN Baud Rate</source>
        <translation>CAN-Baudrate lesen</translation>
    </message>
    <message id="IDS_SET_CANBAUD_FAIL">
        <source>An error occurred whilst setting the CAN baud rate</source>
        <translation>Fehler beim Einstellen der CAN-Baudrate</translation>
    </message>
    <message id="IDS_BUSSWITCHFAIL">
        <source>Failed to switch Corvantis Bus</source>
        <translation>Umschalten des Corvantis-Busses fehlgeschlagen</translation>
    </message>
    <message id="IDS_TDLBUSSWITCHFAIL">
        <source>Failed to switch UNDQ Bus</source>
        <translation>Umschalten des UNDQ-Busses fehlgeschlagen</translation>
    </message>
    <message id="IDS_SETLOGOPTIONS">
        <source>Set Log Options</source>
        <translation>Aufzeichnungsoptionen einstellen</translation>
    </message>
    <message id="IDS_LOGOPTIONFAIL">
        <source>An error occurred whilst updating log options</source>
        <translation>Fehler beim Aktualisieren der Aufzeichnungsoptionen</translation>
    </message>
    <message id="IDS_GETLOGOPTIONS">
        <source>Request Log Options</source>
        <translation>Aufzeichnungsoptionen abfragen</translation>
    </message>
    <message id="IDS_SETLOGWHENMOVE">
        <source>Set Log Only When Moving</source>
        <translation>Aufzeichnung nur bei Bewegung einstellen</translation>
    </message>
    <message id="IDS_LOGWHENMOVINGFAIL">
        <source>An error occurred whilst setting Log only when moving</source>
        <translation>Fehler beim Einstellen von Aufzeichnung nur bei Bewegung</translation>
    </message>
    <message id="IDS_GETLOGWHENMOVE">
        <source>Request Log Only When Moving</source>
        <translation>Aufzeichnung nur bei Bewegung abfragen</translation>
    </message>
    <message id="IDS_SETKALMANFILTER">
        <source>Set Kalman Filter Settings</source>
        <translation>Kalman-Filter einstellen</translation>
    </message>
    <message id="IDS_GETKALMANFILTER">
        <source>Get Kalman Filter Settings</source>
        <translation>Kalman-Filter lesen</translation>
    </message>
    <message id="IDS_KALMANFILTERFAIL">
        <source>An error occurred whilst setting the Kalman filter</source>
        <translation>Fehler beim Einstellen des Kalman-Filters</translation>
    </message>
    <message id="IDS_SERIALRATEFAIL">
        <source>An error occurred whilst setting the serial update rate</source>
        <translation>Fehler beim Einstellen der seriellen Ausgaberate</translation>
    </message>
    <message id="IDS_IMUKALMANFAIL">
        <source>Failed to apply setting for using IMU-based Kalman filter</source>
        <translation>Einstellung für den IMU-gestützten Kalman-Filter konnte nicht übernommen werden</translation>
    </message>
    <message id="IDS_SET_GPSFORMAT">
        <source>Setting GPS Format</source>
        <translation>GPS-Format wird eingestellt</translation>
    </message>
    <message id="IDS_GET_GPSFORMAT">
        <source>Reading GPS Format</source>
        <translation>GPS-Format wird gelesen</translation>
    </message>
    <message id="IDS_GPSFORMAT_FAIL">
        <source>An error occurred shilst setting GPS Format</source>
        <translation>Fehler beim Einstellen des GPS-Formats</translation>
    </message>
    <message id="IDS_FAILEDTOWRITECANTERMINATIONDATA">
        <source>An error occurred trying to write CAN termination data</source>
        <translation>Fehler beim Schreiben der CAN-Terminierung</translation>
    </message>
    <message id="IDS_LOGCHANNELS">
        <source>Requesting Log Channel Information</source>
        <translation>Aufzeichnungskanäle werden abgefragt</translation>
    </message>
    <message id="IDS_SETLOGCHANNELS">
        <source>Setting Log Channel Information</source>
        <translation>Aufzeichnungskanäle werden eingestellt</translation>
    </message>
    <message id="IDS_MEMLOGGED_ERROR">
        <source>An error occurred whilst reading length of logged memory</source>
        <translation>Fehler beim Lesen der belegten Speichergröße</translation>
    </message>
    <message id="IDS_UPDATELOGCHANNELSERROR">
        <source>An error occurred whilst updating the log channel information</source>
        <translation>Fehler beim Aktualisieren der Aufzeichnungskanäle</translation>
    </message>
    <message id="IDS_NORESPONSE_MEMREAD">
        <source>No response to memory read</source>
        <translation>Keine Antwort auf das Lesen des Speichers</translation>
    </message>
    <message id="IDS_TOOMANYLOGCHANNELS">
        <source>No more than 32 module channels can be logged; untick some channels and try again</source>
        <translation>Es können höchstens 32 Modulkanäle aufgezeichnet werden; bitte Kanäle abwählen und erneut versuchen</translation>
    </message>
    <message id="IDS_UPLOADVOLTAGE">
        <source>Requesting voltage settings</source>
        <translation>Spannungseinstellungen werden abgefragt</translation>
    </message>
    <message id="IDS_UPLOADFREQUENCY">
        <source>Requesting frequency settings</source>
        <translation>Frequenzeinstellungen werden abgefragt</translation>
    </message>
    <message id="IDS_OUTPUTADDRESSUNKNOWN">
        <source>The logger's hardware revision is not known, so its outputs cannot be read or written. Read the logger's set-up again.</source>
        <translation>Die Hardware-Revision des Loggers ist unbekannt, daher können seine Ausgänge weder gelesen noch geschrieben werden. Bitte die Logger-Einstellungen erneut lesen.</translation>
    </message>
    <message id="IDS_LEVELOUTPUTFAIL">
        <source>An error occurred whilst writing the level output settings</source>
        <translation>Fehler beim Schreiben des Schaltausgangs</translation>
    </message>
    <message id="IDS_LEVELSOURCELOST">
        <source>The module channel driving the level output is no longer logged; the level output has been switched off</source>
        <translation>Der Modulkanal des Schaltausgangs wird nicht mehr aufgezeichnet; der Schaltausgang wurde abgeschaltet</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGENTER">
        <source>An error occurred whilst trying to enter test mode</source>
        <translation>Fehler beim Wechsel in den Testmodus</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGLEAVE">
        <source>An error occurred whilst trying to leave test mode</source>
        <translation>Fehler beim Verlassen des Testmodus</translation>
    </message>
    <message id="IDS_FAILEDDEBUGVELOCITY">
        <source>Failed to set debug velocity</source>
        <translation>Testgeschwindigkeit konnte nicht eingestellt werden</translation>
    </message>
    <message id="IDS_READING_CAN_NAMES">
        <source>Reading available CAN channel names</source>
        <translation>Verfügbare CAN-Kanalnamen werden gelesen</translation>
    </message>
    <message id="IDS_READING_CAN_MODULES">
        <source>Reading CAN Modules</source>
        <translation>CAN-Module werden gelesen</translation>
    </message>
    <message id="IDS_LATACCYAW">
        <source>LatAcc from Yaw Sensor</source>
        <translation>Querbeschl. vom Gierratensensor</translation>
    </message>
    <message id="IDS_RGRID_RESULTSFORMAT">
        <source>Results Format</source>
        <translation>Ergebnisformat</translation>
    </message>
    <message id="IDS_RGRID_OUTPUTFORMAT">
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_TXT">
        <source>ASCii text file</source>
        <translation>ASCii-Textdatei</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_CSV">
        <source>CSV comma delimited</source>
        <translation>CSV kommagetrennt</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_XLS">
        <source>XLS Excel format</source>
        <translation>XLS Excel-Format</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_HTML">
        <source>HTML file</source>
        <translation>HTML-Datei</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_DOC">
        <source>DOC word file</source>
        <translation>DOC Word-Datei</translation>
    </message>
    <message id="IDS_RGRID_SAVERESULTS">
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message id="IDS_RGRID_VIEWLIVE">
        <source>View as Live Data</source>
        <translation>Als Live-Daten anzeigen</translation>
    </message>
    <message id="IDS_RGRID_COLUMNTOMEMSTORE">
        <source>Assign column to memory store</source>
        <translation>Spalte einem Speicher zuweisen</translation>
    </message>
    <message id="IDS_RGRID_INSERTCOLUMN">
        <source>Insert column</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message id="IDS_RGRID_DELETECOLUMN">
        <source>Delete column</source>
        <translation>Spalte löschen</translation>
    </message>
    <message id="IDS_RGRID_CLEARCOLUMN">
        <source>Clear column</source>
        <translation>Spalte leeren</translation>
    </message>
    <message id="IDS_RGRID_CLEARALLCOLUMNS">
        <source>Clear all columns</source>
        <translation>Alle Spalten leeren</translation>
    </message>
    <message id="IDS_RGRID_COPY">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="IDS_RGRID_DELETEROW">
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message id="IDS_RGRID_VALUETOMEMSTORE">
        <source>Assign value to memory store</source>
        <translation>Wert einem Speicher zuweisen</translation>
    </message>
    <message id="IDS_NOLIVEFORSPDCOL">
        <source>Live data is not available for speed column parameters</source>
        <translation>Live-Daten sind für Geschwindigkeitsspalten nicht verfügbar</translation>
    </message>
    <message id="IDS_CLEARALL">
        <source>Are you sure you want to clear all columns ?</source>
        <translation>Wollen Sie wirklich alle Spalten leeren ?</translation>
    </message>
    <message id="IDS_USERTEXT">
        <source>User Text</source>
        <translation>Benutzertext</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR">
        <source>Auto save directory does not exist.</source>
        <translation>Der Ordner für automatisches Speichern existiert nicht.</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR2">
        <source>Please change auto save location in test set-up</source>
        <translation>Bitte ändern Sie den Speicherort in der Testeinstellung</translation>
    </message>
    <message id="IDS_SPEED_START">
        <source>Speed Start</source>
        <translation>Start Geschwindigkeit</translation>
    </message>
    <message id="IDS_TRIGGER_START">
        <source>Trigger Start</source>
        <translation>Start Auslöser</translation>
    </message>
    <message id="IDS_LINE_START">
        <source>Line Start</source>
        <translation>Start Linie</translation>
    </message>
    <message id="IDS_MATHS_START">
        <source>Maths Start</source>
        <translation>Start Berechnung</translation>
    </message>
    <message id="IDS_SPEED_LINE">
        <source>Speed Line</source>
        <translation>Linie Geschwindigkeit</translation>
    </message>
    <message id="IDS_DISTANCE_LINE">
        <source>Distance Line</source>
        <translation>Linie Distanz</translation>
    </message>
    <message id="IDS_TIME_LINE">
        <source>Time Line</source>
        <translation>Linie Zeit</translation>
    </message>
    <message id="IDS_TRIGGER_LINE">
        <source>Trigger Line</source>
        <translation>Linie Auslöser</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE1">
        <source>Maths1&gt; Line</source>
        <translation>Linie Ber1&gt;</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE1">
        <source>Maths1&lt; Line</source>
        <translation>Linie Ber1&lt;</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE2">
        <source>Maths2&gt; Line</source>
        <translation>Linie Ber2&gt;</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE2">
        <source>Maths2&lt; Line</source>
        <translation>Linie Ber2&lt;</translation>
    </message>
    <message id="IDS_START_LINE">
        <source>Start Line</source>
        <translation>Startlinie</translation>
    </message>
    <message id="IDS_FINISH_LINE">
        <source>Finish Line</source>
        <translation>Ziellinie</translation>
    </message>
    <message id="IDS_SPLIT_LINE">
        <source>Split Line</source>
        <translation>Zwischenzeitlinie</translation>
    </message>
    <message id="IDS_SPEED_END">
        <source>Speed End</source>
        <translation>Ende Geschwindigkeit</translation>
    </message>
    <message id="IDS_TRIGGER_END">
        <source>Trigger End</source>
        <translation>Ende Auslöser</translation>
    </message>
    <message id="IDS_LINE_END">
        <source>Line End</source>
        <translation>Ende Linie</translation>
    </message>
    <message id="IDS_DISTANCE_END">
        <source>Distance End</source>
        <translation>Ende Distanz</translation>
    </message>
    <message id="IDS_TIME_END">
        <source>Time End</source>
        <translation>Ende Zeit</translation>
    </message>
    <message id="IDS_ACCEL_END">
        <source>End of Accel</source>
        <translation>Ende Beschl.</translation>
    </message>
    <message id="IDS_TEST_RESET">
        <source>Test Reset</source>
        <translation>Test zurückgesetzt</translation>
    </message>
    <message id="IDS_AVG">
        <source>Avg</source>
        <translation>Mitt</translation>
    </message>
    <message id="IDS_STDDEV">
        <source>StDv</source>
        <translation>StAbw</translation>
    </message>
    <message id="IDS_GRIDFULL">
        <source>Data Grid is full.  Please reset (F7)</source>
        <translation>Das Datengitter ist voll.  Bitte zurücksetzen (F7)</translation>
    </message>
    <message id="IDS_REPGEN">
        <source>Report Generator</source>
        <translation>Berichtsgenerator</translation>
    </message>
    <message id="IDS_BRAKETEST">
        <source>Brake Test</source>
        <translation>Bremstest</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST">
        <source>Trigger Test</source>
        <translation>Auslösertest</translation>
    </message>
    <message id="IDS_CIRCUITTEST">
        <source>Circuit Test</source>
        <translation>Rundstreckentest</translation>
    </message>
    <message id="IDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Beschleunigungstest</translation>
    </message>
    <message id="IDS_ZEROZEROTEST">
        <source>0 - 0 Test</source>
        <translation>0 - 0 Test</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST_NAME">
        <source>Brake Trigger Test</source>
        <translation>Bremstest mit Auslöser</translation>
    </message>
    <message id="IDS_ZEROTOZEROTEST_NAME">
        <source>Zero To Zero Test</source>
        <translation>Null-bis-Null-Test</translation>
    </message>
    <message id="IDS_SCANFILEF2">
        <source>Scan File F2</source>
        <translation>Datei durchsuchen F2</translation>
    </message>
    <message id="IDS_STARTF2">
        <source>Start F2</source>
        <translation>Start F2</translation>
    </message>
    <message id="IDS_NOFILE">
        <source>Please load a file</source>
        <translation>Bitte eine Datei laden</translation>
    </message>
    <message id="IDS_MODIFIED">
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message id="IDS_TESTMODIFIED">
        <source>Current test set-up is not saved.</source>
        <translation>Die aktuelle Testeinstellung ist nicht gespeichert.</translation>
    </message>
    <message id="IDS_SAVE_TEST_QUERY">
        <source>Do you wish to save before modifying?</source>
        <translation>Möchten Sie vor dem Ändern speichern?</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNWITHUSEBOXMESSAGE">
        <source>Cannot use include box with speed column tests.  Please remove before continuing.</source>
        <translation>Das Auswahlfeld kann nicht mit Geschwindigkeitsspalten verwendet werden.  Bitte vor dem Fortfahren entfernen.</translation>
    </message>
    <message id="IDS_RG_LOADRUN">
        <source>Load into RepGen</source>
        <translation>In Berichtsgenerator laden</translation>
    </message>
    <message id="IDS_RG_BATCHRUN">
        <source>Batch Run</source>
        <translation>Stapellauf</translation>
    </message>
    <message id="IDS_RG_SAVERESULTS">
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message id="IDS_RG_PICKTEST">
        <source>Pick Test F4</source>
        <translation>Test wählen F4</translation>
    </message>
    <message id="IDS_RG_TESTSETUP">
        <source>Test Set-Up</source>
        <translation>Testeinstellung</translation>
    </message>
    <message id="IDS_RG_REPLAY1">
        <source>1 x Replay</source>
        <translation>1 x Wiedergabe</translation>
    </message>
    <message id="IDS_RG_REPLAY2">
        <source>2 x Replay</source>
        <translation>2 x Wiedergabe</translation>
    </message>
    <message id="IDS_RG_REPLAY5">
        <source>5 x Replay</source>
        <translation>5 x Wiedergabe</translation>
    </message>
    <message id="IDS_RG_MAXREPLAY">
        <source>Max Replay</source>
        <translation>Maximale Wiedergabe</translation>
    </message>
    <message id="IDS_RG_BATCHTEST">
        <source>Run Batch Test F6</source>
        <translation>Stapeltest starten F6</translation>
    </message>
    <message id="IDS_RG_PAUSE">
        <source>Pause F3 </source>
        <translation>Pause F3 </translation>
    </message>
    <message id="IDS_RG_RESET">
        <source>Reset F7</source>
        <translation>Zurücksetzen F7</translation>
    </message>
    <message id="IDS_RG_ASSIGNTEST">
        <source>Assign current test settings</source>
        <translation>Aktuelle Testeinstellungen zuweisen</translation>
    </message>
    <message id="IDS_RG_ASSIGNICON">
        <source>Assign icon</source>
        <translation>Symbol zuweisen</translation>
    </message>
    <message id="IDS_RG_RETURNDEFAULT">
        <source>Return to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message id="IDS_RG_SPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Start / Ziel &amp;&amp; Zwischenzeiten</translation>
    </message>
    <message id="IDS_RG_LOADSPLITS">
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message id="IDS_RG_CLEARSPLITS">
        <source>Clear All (C)</source>
        <translation>Alle löschen (C)</translation>
    </message>
    <message id="IDS_RG_MAXSPLITS">
        <source>Set Maximum Number of splits</source>
        <translation>Maximale Anzahl der Zwischenzeiten</translation>
    </message>
    <message id="IDS_RG_SPLITNAMES">
        <source>Set Split Names</source>
        <translation>Namen der Zwischenzeiten</translation>
    </message>
    <message id="IDS_RG_MATHS">
        <source>Maths Channel</source>
        <translation>Rechenkanal</translation>
    </message>
    <message id="IDS_RG_PRINT">
        <source>Print Results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message id="IDS_RG_HIDEROWS">
        <source>Hide un-ticked rows</source>
        <translation>Nicht markierte Zeilen ausblenden</translation>
    </message>
    <message id="IDS_RG_UNHIDEROWS">
        <source>Un-hide all rows</source>
        <translation>Alle Zeilen einblenden</translation>
    </message>
    <message id="IDS_RG_CLOSE">
        <source>Close RepGen</source>
        <translation>Berichtsgenerator schließen</translation>
    </message>
    <message id="IDS_COL_USE">
        <source>use</source>
        <translation>verw.</translation>
    </message>
    <message id="IDS_COL_RUN_NUM">
        <source>Run num</source>
        <translation>Lauf Nr</translation>
    </message>
    <message id="IDS_COL_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Auslösegeschw.</translation>
    </message>
    <message id="IDS_COL_TIME">
        <source>Time(s)</source>
        <translation>Zeit(s)</translation>
    </message>
    <message id="IDS_COL_DIST">
        <source>Dist</source>
        <translation>Strecke</translation>
    </message>
    <message id="IDS_COL_MFDD">
        <source>MFDD</source>
        <translation>MFDD</translation>
    </message>
    <message id="IDS_COL_CORRDIST">
        <source>Corrtd dist</source>
        <translation>Korr. Strecke</translation>
    </message>
    <message id="IDS_COL_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Grafik</translation>
    </message>
    <message id="IDS_NOLOGFILE">
        <source>No log file exists for this test, please ensure PC file manager is logging</source>
        <translation>Für diesen Test gibt es keine Protokolldatei, bitte prüfen, ob die PC-Dateiverwaltung aufzeichnet</translation>
    </message>
    <message id="IDS_RG_RUNNING">
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message id="IDS_SETUP">
        <source>ZAVO Set-up</source>
        <translation>ZAVO-Einrichtung</translation>
    </message>
    <message id="IDS_TDLBOX_SETUP">
        <source>Tindrel Set-up</source>
        <translation>Tindrel-Einrichtung</translation>
    </message>
    <message id="IDS_SUMMARYREAD">
        <source>Retrieving ZAVO Settings</source>
        <translation>ZAVO-Einstellungen werden gelesen</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARY">
        <source>Retrieving Tindrel Settings</source>
        <translation>Tindrel-Einstellungen werden gelesen</translation>
    </message>
    <message id="IDS_CANNAMES">
        <source>Retrieving CAN Channel Information</source>
        <translation>CAN-Kanalinformationen werden gelesen</translation>
    </message>
    <message id="IDS_PORT_NOTAVAILABLE">
        <source>Serial port not available:</source>
        <translation>Serieller Anschluss nicht verfügbar:</translation>
    </message>
    <message id="IDS_QUIETCMD">
        <source>Sending Quiet Command</source>
        <translation>Ruhebefehl wird gesendet</translation>
    </message>
    <message id="IDS_NOISECMD">
        <source>Sending Noise Command</source>
        <translation>Sendebefehl wird gesendet</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED">
        <source>In order to swap the Corvantis and Vehicle bus the ZAVOL will now automatically re-boot</source>
        <translation>Um Corvantis- und Fahrzeugbus zu tauschen, startet der ZAVOL jetzt automatisch neu</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED_ZVLRP">
        <source>In order to configure the Vehicle bus the ZAVOLRP will now automatically re-boot</source>
        <translation>Um den Fahrzeugbus einzurichten, startet der ZAVOLRP jetzt automatisch neu</translation>
    </message>
    <message id="IDS_CANBAUDCHANGED">
        <source>In order to change the CAN baud rate the ZAVO will now automatically re-boot</source>
        <translation>Um die CAN-Baudrate zu ändern, startet der ZAVO jetzt automatisch neu</translation>
    </message>
    <message id="IDS_CLOSECFCMD">
        <source>Closing CF File</source>
        <translation>CF-Datei wird geschlossen</translation>
    </message>
    <message id="IDS_OPENCFCMD">
        <source>Opening CF File</source>
        <translation>CF-Datei wird geöffnet</translation>
    </message>
    <message id="IDS_STARTGPSCMD">
        <source>Starting GPS Engine</source>
        <translation>GPS-Empfänger wird gestartet</translation>
    </message>
    <message id="IDS_STOPGPSCMD">
        <source>Stopping GPS Engine</source>
        <translation>GPS-Empfänger wird angehalten</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR">
        <source>An error occurred whilst trying to set GPS speed.  GPS will be logging at</source>
        <translation>Fehler beim Einstellen der GPS-Rate.  Das GPS zeichnet auf mit</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR2">
        <source>An error occurred whilst trying to set GPS speed.</source>
        <translation>Fehler beim Einstellen der GPS-Rate.</translation>
    </message>
    <message id="IDS_GPSSTART_FAIL">
        <source>An error ocurred whilst trying to start the GPS engine</source>
        <translation>Fehler beim Starten des GPS-Empfängers</translation>
    </message>
    <message id="IDS_GPSSTOP_FAIL">
        <source>An error ocurred whilst trying to stop the GPS engine</source>
        <translation>Fehler beim Anhalten des GPS-Empfängers</translation>
    </message>
    <message id="IDS_GETSERIAL">
        <source>Requesting Serial Number</source>
        <translation>Seriennummer wird abgefragt</translation>
    </message>
    <message id="IDS_GETSEED">
        <source>Get Seed</source>
        <translation>Schlüssel anfordern</translation>
    </message>
    <message id="IDS_UNLOCK">
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message id="IDS_DEBUGMODE">
        <source>Setting debug mode</source>
        <translation>Debug-Modus wird gesetzt</translation>
    </message>
    <message id="IDS_SET_DEBUG_FAIL">
        <source>An error occurred when setting Debug flags</source>
        <translation>Fehler beim Setzen der Debug-Flags</translation>
    </message>
    <message id="IDS_SETCOMPATABILITYMODE">
        <source>Setting compatability mode</source>
        <translation>Kompatibilitätsmodus wird gesetzt</translation>
    </message>
    <message id="IDS_GETFIRMWAREVERSION">
        <source>Requesting Firmware Version</source>
        <translation>Firmware-Version wird abgefragt</translation>
    </message>
    <message id="IDS_GETFIRMWAREREVISION">
        <source>Requesting Firmware Revision</source>
        <translation>Firmware-Revision wird abgefragt</translation>
    </message>
    <message id="IDS_UPGRADEFIRMWARE">
        <source>Set-up has detected an old version of ZAVO firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>Die Einrichtung hat eine alte ZAVO-Firmware erkannt, die diese Software nicht unterstützt.  Bitte aktualisieren Sie Ihr Gerät.</translation>
    </message>
    <message id="IDS_TDLUPGRADEFIRMWARE">
        <source>Set-up has detected an old version of Tindrel firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>Die Einrichtung hat eine alte Tindrel-Firmware erkannt, die diese Software nicht unterstützt.  Bitte aktualisieren Sie Ihr Gerät.</translation>
    </message>
    <message id="IDS_UNABLETOREADFIRMWARE">
        <source>Unable to read firmware version, exiting setup please retry</source>
        <translation>Firmware-Version nicht lesbar, Einrichtung wird beendet, bitte erneut versuchen</translation>
    </message>
    <message id="IDS_GETGPSFIRMWARE">
        <source>Requesting GPS Version</source>
        <translation>GPS-Version wird abgefragt</translation>
    </message>
    <message id="IDS_FORCEGPSFIRMWARE">
        <source>Force GPS Version Request</source>
        <translation>GPS-Version erneut anfordern</translation>
    </message>
    <message id="IDS_CANT_READ">
        <source>Unable to read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message id="IDS_HARDWAREREVISIOM">
        <source>Requesting hardware revision</source>
        <translation>Hardware-Revision wird abgefragt</translation>
    </message>
    <message id="IDS_INTBATTVOLT">
        <source>Requesting Internal Battery Voltage</source>
        <translation>Spannung der internen Batterie wird abgefragt</translation>
    </message>
    <message id="IDS_EXTBATTVOLT">
        <source>Requesting External Battery Voltage</source>
        <translation>Spannung der externen Batterie wird abgefragt</translation>
    </message>
    <message id="IDS_GETZAVOCLOCK">
        <source>Requesting RTC data</source>
        <translation>Echtzeituhr wird abgefragt</translation>
    </message>
    <message id="IDS_PCTIME">
        <source>Reading PC time and date</source>
        <translation>Datum und Uhrzeit des PCs werden gelesen</translation>
    </message>
    <message id="IDS_RESET_EEPROM">
        <source>Resetting EEPROM Variables</source>
        <translation>EEPROM-Variablen werden neu geladen</translation>
    </message>
    <message id="IDS_SET_DYN6">
        <source>Setting dynamic mode 6</source>
        <translation>Dynamikmodus 6 wird gesetzt</translation>
    </message>
    <message id="IDS_SAVEGPSSETTINGS">
        <source>Saving GPS Settings</source>
        <translation>GPS-Einstellungen werden gespeichert</translation>
    </message>
    <message id="IDS_CLOSECF_FAIL">
        <source>An error ocurred whilst trying to close Compact Flash file</source>
        <translation>Fehler beim Schließen der Compact-Flash-Datei</translation>
    </message>
    <message id="IDS_SCANCAN">
        <source>Scanning CAN for modules </source>
        <translation>CAN wird nach Modulen durchsucht </translation>
    </message>
    <message id="IDS_OLDFW">
        <source>The firmware in module</source>
        <translation>Die Firmware im Modul</translation>
    </message>
    <message id="IDS_OLDFW2">
        <source>is out of date.</source>
        <translation>ist veraltet.</translation>
    </message>
    <message id="IDS_CHECKWEBSITE">
        <source>Please check Corvantis website for updates</source>
        <translation>Bitte prüfen Sie die Corvantis-Website auf Aktualisierungen</translation>
    </message>
    <message id="IDS_SLIPANGLESENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Schwimmwinkelsensor</translation>
    </message>
    <message id="IDS_FILEMANAGER">
        <source>File Manager</source>
        <translation>Dateiverwaltung</translation>
    </message>
    <message id="IDS_INPUTMODULE">
        <source>Input Module</source>
        <translation>Eingangsmodul</translation>
    </message>
    <message id="IDS_BASESTATION_S">
        <source>Base Station S</source>
        <translation>Basisstation S</translation>
    </message>
    <message id="IDS_PERFORMANCEMETER">
        <source>Performance Meter</source>
        <translation>Leistungsmesser</translation>
    </message>
    <message id="IDS_NOSETUPFORM">
        <source>No valid Set-up form for unit type</source>
        <translation>Kein Einrichtungsformular für diesen Gerätetyp</translation>
    </message>
    <message id="IDS_SETUPREAD">
        <source>Logger settings read:</source>
        <translation>Einstellungen des Loggers gelesen:</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILED">
        <source>The settings could not be written to the logger. This part failed: %1.</source>
        <translation>Die Einstellungen konnten nicht in den Logger geschrieben werden. Fehlgeschlagen: %1.</translation>
    </message>
    <message id="IDS_MODULE">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="IDS_SAVEEEPROM">
        <source>Save EEPROM</source>
        <translation>EEPROM speichern</translation>
    </message>
    <message id="IDS_SAVEEEPROMERR">
        <source>An error occurred whilst trying to save module EEPROM</source>
        <translation>Fehler beim Speichern des Modul-EEPROMs</translation>
    </message>
    <message id="IDS_NOMODULERESPONSE">
        <source>No response from CAN module</source>
        <translation>Keine Antwort vom CAN-Modul</translation>
    </message>
    <message id="IDS_MODULEWRITEFAIL">
        <source>Failed to write data to module</source>
        <translation>Daten konnten nicht in das Modul geschrieben werden</translation>
    </message>
    <message id="IDS_INVALID_FILETYPE">
        <source>Invalid file type</source>
        <translation>Ungültiger Dateityp</translation>
    </message>
    <message id="IDS_UNABLE_TOREAD">
        <source>Unable to read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message id="IDS_DB_INCOMPLETERECORD">
        <source>The file ends inside a signal from line %1; the signals before it were read</source>
        <translation>Die Datei endet ab Zeile %1 mitten in einem Signal; die Signale davor wurden gelesen</translation>
    </message>
    <message id="IDS_DB_SIGNALWITHOUTMESSAGE">
        <source>Line %1: signal before any message, skipped</source>
        <translation>Zeile %1: Signal vor jeder Nachricht, übersprungen</translation>
    </message>
    <message id="IDS_TOOMUCHCAN">
        <source>Number of CAN channels to log cannot exceed</source>
        <translation>Die Anzahl der aufzuzeichnenden CAN-Kanäle darf nicht größer sein als</translation>
    </message>
    <message id="IDS_TOOMUCHCAN1">
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message id="IDS_NOCANNAME">
        <source>Cannot log from a channel with no name</source>
        <translation>Ein Kanal ohne Namen kann nicht aufgezeichnet werden</translation>
    </message>
    <message id="IDS_CHANNEL_LOADING">
        <source>Log Channel Usage</source>
        <translation>Kanalauslastung</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONSWARNING">
        <source>This channel was being used as a log condition.  It has now been cleared</source>
        <translation>Dieser Kanal wurde als Aufzeichnungsbedingung verwendet.  Die Bedingung wurde gelöscht</translation>
    </message>
    <message id="IDS_COLDSTARTOK">
        <source>Coldstart OK</source>
        <translation>Kaltstart erfolgreich</translation>
    </message>
    <message id="IDS_COLDSTARTERR">
        <source>An error occurred whilst coldstarting the GPS engine</source>
        <translation>Beim Kaltstart des GPS-Moduls ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTOK">
        <source>Slip angle coldstart OK</source>
        <translation>Kaltstart des Schwimmwinkelsensors erfolgreich</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTERR">
        <source>An error occurred whilst coldstarting the Slip angle GPS engine</source>
        <translation>Beim Kaltstart des GPS-Moduls des Schwimmwinkelsensors ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_CHECKALL">
        <source>Check All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="IDS_UNCHECKALL">
        <source>UnCheck All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message id="IDS_LOG">
        <source>Log to compact flash</source>
        <translation>Auf Karte aufzeichnen</translation>
    </message>
    <message id="IDS_SERIAL">
        <source>Send over serial</source>
        <translation>Seriell senden</translation>
    </message>
    <message id="IDS_VEHICLEBAUDRATE">
        <source>Vehicle Baud Rate</source>
        <translation>Fahrzeug-Baudrate</translation>
    </message>
    <message id="IDS_OPCONFIG">
        <source>Output Configure</source>
        <translation>Ausgänge konfigurieren</translation>
    </message>
    <message id="IDS_SETSMIFAIL">
        <source>Failed to write SMI value to EEPROM</source>
        <translation>SMI-Wert konnte nicht ins EEPROM geschrieben werden</translation>
    </message>
    <message id="IDS_GPSENGINE_SELECT">
        <source>Select GPS Engine</source>
        <translation>GPS-Engine auswählen</translation>
    </message>
    <message id="IDS_GPSENGINE_GROUP">
        <source>GPS Engine</source>
        <translation>GPS-Engine</translation>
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
        <translation>Leer</translation>
    </message>
    <message id="IDS_DIST">
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message id="IDS_RUN_NUM">
        <source>Run num</source>
        <translation>Lauf Nr</translation>
    </message>
    <message id="IDS_MFDD">
        <source>MFDD</source>
        <translation>MFDD</translation>
    </message>
    <message id="IDS_CORRDIST">
        <source>Corrtd dist</source>
        <translation>Korr. Dist</translation>
    </message>
    <message id="IDS_FILE_TIME">
        <source>File time</source>
        <translation>Dateizeit</translation>
    </message>
    <message id="IDS_TRIGGER_TIME">
        <source>Trigger Event Time</source>
        <translation>Triggerzeit</translation>
    </message>
    <message id="IDS_MATHS_CHANNEL">
        <source>maths channel</source>
        <translation>Mathekanal</translation>
    </message>
    <message id="IDS_SAVE_RUN">
        <source>Save run</source>
        <translation>Lauf speichern</translation>
    </message>
    <message id="IDS_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Lauf Grafik</translation>
    </message>
    <message id="IDS_USEBOX">
        <source>Use box</source>
        <translation>Auswahlfeld</translation>
    </message>
    <message id="IDS_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Triggergeschw.</translation>
    </message>
    <message id="IDS_AVG_LONGACC">
        <source>Avg longacc</source>
        <translation>Mittl. Längsb.</translation>
    </message>
    <message id="IDS_LINEDEVIATION">
        <source>Centre Line Deviation</source>
        <translation>Mittellinienabweichung</translation>
    </message>
    <message id="IDS_RELATIVEHEIGHT">
        <source>Relative Height</source>
        <translation>Relative Höhe</translation>
    </message>
    <message id="IDS_FILEDATE">
        <source>File Date</source>
        <translation>Dateidatum</translation>
    </message>
    <message id="IDS_TIMESINCEMIDNIGHT">
        <source>Time since midnight</source>
        <translation>Zeit seit Mitternacht</translation>
    </message>
    <message id="IDS_TESTNAME">
        <source>Test Name</source>
        <translation>Testname</translation>
    </message>
    <message id="IDS_ELAPSEDDISTANCE">
        <source>Elapsed Distance</source>
        <translation>Zurückgelegte Distanz</translation>
    </message>
    <message id="IDS_VEL_QUALITY">
        <source>Speed Quality</source>
        <translation>Geschw.-Qualität</translation>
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
        <translation>benutzen</translation>
    </message>
    <message id="IDS_AVGS">
        <source>(Avg-s)</source>
        <translation>(Mit-s)</translation>
    </message>
    <message id="IDS_AVGB">
        <source>(Avg-b)</source>
        <translation>(Mit-z)</translation>
    </message>
    <message id="IDS_MINB">
        <source>(Min-b)</source>
        <translation>(Min-z)</translation>
    </message>
    <message id="IDS_MAXB">
        <source>(Max-b)</source>
        <translation>(Max-z)</translation>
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
        <translation>nicht definiert</translation>
    </message>
    <message id="IDS_NEAREST">
        <source>nearest</source>
        <translation>nächste</translation>
    </message>
    <message id="IDS_FROMTRIGGER">
        <source>from trigger</source>
        <translation>ab Trigger</translation>
    </message>
    <message id="IDS_NOREPGEN">
        <source>File does not contain report generator settings</source>
        <translation>Die Datei enthält keine Berichtsgenerator-Einstellungen</translation>
    </message>
    <message id="IDS_BTF_FILTER">
        <source>Reprot Generator Batch Test File</source>
        <translation>Stapeltestdatei des Berichtsgenerators</translation>
    </message>
    <message id="IDS_CVF_FILTER">
        <source>Corvantis Config File</source>
        <translation>Corvantis-Konfigurationsdatei</translation>
    </message>
    <message id="IDS_DATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>Daten wurden geändert. Wenn Sie fortfahren, gehen die Änderungen verloren. Fortfahren?</translation>
    </message>
    <message id="IDS_BATCHRUN_SCANTIMEOUT">
        <source>The scan of %1 did not end within an hour. It is paused and the batch run stops here.</source>
        <translation>Die Auswertung von %1 wurde nicht innerhalb einer Stunde beendet. Sie ist angehalten, und der Stapellauf endet hier.</translation>
    </message>
    <message id="IDS_NOBATCHTEST">
        <source>Please load a valid Batch Test File</source>
        <translation>Bitte laden Sie eine gültige Stapeltestdatei</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNUNCHECKEDINFO">
        <source>Unable to deselect, please uncheck all subsequent tests first</source>
        <translation>Abwahl nicht möglich, bitte zuerst alle folgenden Tests abwählen</translation>
    </message>
    <message id="IDS_RG_BATCHSETUP">
        <source>Batch Test set-up</source>
        <translation>Stapeltest einrichten</translation>
    </message>
    <message id="IDS_CS_CAPTION">
        <source>Column Setup</source>
        <translation>Spalte einrichten</translation>
    </message>
    <message id="IDS_CS_COLUMNLABEL">
        <source>Column label</source>
        <translation>Spaltentitel</translation>
    </message>
    <message id="IDS_CS_MULTIPLIER">
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message id="IDS_CS_OFFSET">
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message id="IDS_CS_STDDEV">
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message id="IDS_CS_AVGSTART">
        <source>Average from start</source>
        <translation>Mittelwert ab Start</translation>
    </message>
    <message id="IDS_CS_AVGLINES">
        <source>Average between test lines</source>
        <translation>Mittelwert zwischen Testzeilen</translation>
    </message>
    <message id="IDS_CS_MIN">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="IDS_CS_MAX">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="IDS_CS_DELTA">
        <source>Delta between test lines</source>
        <translation>Delta zwischen Testzeilen</translation>
    </message>
    <message id="IDS_CS_COLAVG">
        <source>Show column average</source>
        <translation>Spaltenmittelwert zeigen</translation>
    </message>
    <message id="IDS_CS_MINLINES">
        <source>Minimum between test lines</source>
        <translation>Minimum zwischen Testzeilen</translation>
    </message>
    <message id="IDS_CS_MAXLINES">
        <source>Maximum between test lines</source>
        <translation>Maximum zwischen Testzeilen</translation>
    </message>
    <message id="IDS_CS_AUTOINSERT">
        <source>Auto Insert Text</source>
        <translation>Text automatisch einfügen</translation>
    </message>
    <message id="IDS_CS_TESTSTART">
        <source>Start of test</source>
        <translation>Teststart</translation>
    </message>
    <message id="IDS_CS_TESTLINE">
        <source>Test Line</source>
        <translation>Testzeile</translation>
    </message>
    <message id="IDS_CS_TESTEND">
        <source>End of test</source>
        <translation>Testende</translation>
    </message>
    <message id="IDS_CS_AUTOSAVENAME">
        <source>Use as filename for autosave</source>
        <translation>Als Dateiname für automatisches Speichern</translation>
    </message>
    <message id="IDS_CS_NOTANUMBER">
        <source>is not a valid floating point value</source>
        <translation>ist keine gültige Gleitkommazahl</translation>
    </message>
    <message id="IDS_MS_CAPTION">
        <source>Memory store</source>
        <translation>Speicher</translation>
    </message>
    <message id="IDS_MS_ASSIGNTO">
        <source>Assign to memory store</source>
        <translation>Speicher zuweisen</translation>
    </message>
    <message id="IDS_MS_NAME">
        <source>Name   </source>
        <translation>Name   </translation>
    </message>
    <message id="IDS_MS_VALUE">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="IDS_MS_SETTINGS">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="IDS_MS_TESTEND">
        <source>End of Test</source>
        <translation>Testende</translation>
    </message>
    <message id="IDS_MS_ALLLINES">
        <source>All Lines</source>
        <translation>Alle Zeilen</translation>
    </message>
    <message id="IDS_MS_LINENUMBER">
        <source>Line Number</source>
        <translation>Zeilennummer</translation>
    </message>
    <message id="IDS_SI_CAPTION">
        <source>Select icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message id="IDS_PT_CAPTION">
        <source>Report Generator Pick Test</source>
        <translation>Berichtsgenerator Test wählen</translation>
    </message>
    <message id="IDS_PT_LOAD">
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message id="IDS_PT_SELECTDIR">
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message id="IDS_BT_CAPTION">
        <source>Report Generator Batch Test Setup</source>
        <translation>Berichtsgenerator Stapeltest einrichten</translation>
    </message>
    <message id="IDS_BT_LOAD">
        <source>Load Test</source>
        <translation>Test laden</translation>
    </message>
    <message id="IDS_BT_SAVE">
        <source>Save Test</source>
        <translation>Test speichern</translation>
    </message>
    <message id="IDS_BT_ADD">
        <source>Add Test</source>
        <translation>Test hinzufügen</translation>
    </message>
    <message id="IDS_BT_REMOVE">
        <source>Remove Test</source>
        <translation>Test entfernen</translation>
    </message>
    <message id="IDS_BT_UP">
        <source>Move Test Up</source>
        <translation>Test nach oben</translation>
    </message>
    <message id="IDS_BT_DOWN">
        <source>Move Test Down</source>
        <translation>Test nach unten</translation>
    </message>
    <message id="IDS_BT_REMOVEALL">
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message id="IDS_BT_FILENAME">
        <source>Filename:</source>
        <translation>Datei:</translation>
    </message>
    <message id="IDS_TS_CAPTION">
        <source>Report Generator Setup</source>
        <translation>Berichtsgenerator einrichten</translation>
    </message>
    <message id="IDS_TS_MENU">
        <source>Test Set-Up</source>
        <translation>Test einrichten</translation>
    </message>
    <message id="IDS_TS_LOAD">
        <source>Load Set-Up</source>
        <translation>Einrichtung laden</translation>
    </message>
    <message id="IDS_TS_SAVE">
        <source>Save Set-Up</source>
        <translation>Einrichtung speichern</translation>
    </message>
    <message id="IDS_TS_STARTTAB">
        <source>Start Conditions</source>
        <translation>Startbedingungen</translation>
    </message>
    <message id="IDS_TS_ENDTAB">
        <source>End Conditions</source>
        <translation>Endbedingungen</translation>
    </message>
    <message id="IDS_TS_LINETAB">
        <source>Line Conditions</source>
        <translation>Zeilenbedingungen</translation>
    </message>
    <message id="IDS_TS_OPTIONSTAB">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="IDS_TS_SC1TAB">
        <source>Speed Columns 1 - 10</source>
        <translation>Geschwindigkeitsspalten 1 - 10</translation>
    </message>
    <message id="IDS_TS_SC2TAB">
        <source>Speed Columns 11 - 20</source>
        <translation>Geschwindigkeitsspalten 11 - 20</translation>
    </message>
    <message id="IDS_TS_STARTHEADING">
        <source>The test will start when:-</source>
        <translation>Der Test startet, wenn:-</translation>
    </message>
    <message id="IDS_TS_ENDHEADING">
        <source>The test will end when :-</source>
        <translation>Der Test endet, wenn :-</translation>
    </message>
    <message id="IDS_TS_LINEHEADING">
        <source>A report line will be added when any of the following conditions apply :-</source>
        <translation>Eine Berichtszeile wird hinzugefügt, wenn eine der folgenden Bedingungen zutrifft :-</translation>
    </message>
    <message id="IDS_TS_SPEEDEQ">
        <source>Speed =</source>
        <translation>Geschwindigkeit =</translation>
    </message>
    <message id="IDS_TS_SPEEDGE">
        <source>Speed &gt;=</source>
        <translation>Geschwindigkeit &gt;=</translation>
    </message>
    <message id="IDS_TS_VELOCITYIS">
        <source>Velocity is</source>
        <translation>Geschwindigkeit ist</translation>
    </message>
    <message id="IDS_TS_INCREASING">
        <source>increasing</source>
        <translation>steigend</translation>
    </message>
    <message id="IDS_TS_DECREASING">
        <source>decreasing</source>
        <translation>fallend</translation>
    </message>
    <message id="IDS_TS_EITHER">
        <source>either</source>
        <translation>beides</translation>
    </message>
    <message id="IDS_TS_CROSSSTARTFINISH">
        <source>Cross start/finish line</source>
        <translation>Start-/Ziellinie überqueren</translation>
    </message>
    <message id="IDS_TS_CROSSFINISH">
        <source>Cross finish line</source>
        <translation>Ziellinie überqueren</translation>
    </message>
    <message id="IDS_TS_IMMEDIATELY">
        <source>Immediately</source>
        <translation>Sofort</translation>
    </message>
    <message id="IDS_TS_MATHS1GT">
        <source>Maths channel 1 &gt;</source>
        <translation>Mathekanal 1 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS1LT">
        <source>Maths channel 1 &lt;</source>
        <translation>Mathekanal 1 &lt;</translation>
    </message>
    <message id="IDS_TS_MATHS2GT">
        <source>Maths channel 2 &gt;</source>
        <translation>Mathekanal 2 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS2LT">
        <source>Maths channel 2 &lt;</source>
        <translation>Mathekanal 2 &lt;</translation>
    </message>
    <message id="IDS_TS_TRIGGER">
        <source>Brake trigger activated</source>
        <translation>Bremstrigger aktiviert</translation>
    </message>
    <message id="IDS_TS_LESPEEDLT">
        <source>&lt;= Speed &lt;</source>
        <translation>&lt;= Geschw. &lt;</translation>
    </message>
    <message id="IDS_TS_BEEPSTART">
        <source>Beep on test start</source>
        <translation>Signal bei Teststart</translation>
    </message>
    <message id="IDS_TS_BEEPEND">
        <source>Beep on test end</source>
        <translation>Signal bei Testende</translation>
    </message>
    <message id="IDS_TS_BEEPLINE">
        <source>Beep on test line</source>
        <translation>Signal bei Testzeile</translation>
    </message>
    <message id="IDS_TS_DISTANCEGE">
        <source>Distance &gt;=</source>
        <translation>Distanz &gt;=</translation>
    </message>
    <message id="IDS_TS_TIMEGE">
        <source>Time elapsed &gt;=</source>
        <translation>Verstrichene Zeit &gt;=</translation>
    </message>
    <message id="IDS_TS_ENDOFACCEL">
        <source>End of acceleration</source>
        <translation>Ende der Beschleunigung</translation>
    </message>
    <message id="IDS_TS_SPEED">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_TS_DISTANCE">
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message id="IDS_TS_TIME">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="IDS_TS_EVERY">
        <source>every</source>
        <translation>alle</translation>
    </message>
    <message id="IDS_TS_OFFSET">
        <source>offset</source>
        <translation>Versatz</translation>
    </message>
    <message id="IDS_TS_LCROSSSTARTFINISH">
        <source>Cross Start/finish line</source>
        <translation>Start-/Ziellinie überqueren</translation>
    </message>
    <message id="IDS_TS_LCROSSFINISH">
        <source>Cross Finish line</source>
        <translation>Ziellinie überqueren</translation>
    </message>
    <message id="IDS_TS_LCROSSSPLIT">
        <source>Cross Split line</source>
        <translation>Zwischenzeitlinie überqueren</translation>
    </message>
    <message id="IDS_TS_ADDITIONAL">
        <source>Additional lines will be added at the following speeds:-</source>
        <translation>Zusätzliche Zeilen werden bei folgenden Geschwindigkeiten hinzugefügt:-</translation>
    </message>
    <message id="IDS_TS_MATHSCONDITIONS">
        <source>Maths Conditions</source>
        <translation>Mathebedingungen</translation>
    </message>
    <message id="IDS_TS_ALLOWRESET">
        <source>Allow Reset</source>
        <translation>Zurücksetzen erlauben</translation>
    </message>
    <message id="IDS_TS_TESTING">
        <source>Testing</source>
        <translation>Testen</translation>
    </message>
    <message id="IDS_TS_CONTINUOUS">
        <source>Continuous Testing</source>
        <translation>Dauertest</translation>
    </message>
    <message id="IDS_TS_REPEAT">
        <source>Repeat Test</source>
        <translation>Test wiederholen</translation>
    </message>
    <message id="IDS_TS_AUTOSAVE">
        <source>Autosave data</source>
        <translation>Daten automatisch speichern</translation>
    </message>
    <message id="IDS_TS_NEWFILE">
        <source>New file for each test</source>
        <translation>Neue Datei für jeden Test</translation>
    </message>
    <message id="IDS_TS_RESETINDEX">
        <source>reset file index</source>
        <translation>Dateiindex zurücksetzen</translation>
    </message>
    <message id="IDS_TS_TEXTFILE">
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message id="IDS_TS_HIDEFIRST">
        <source>Hide Start condition line (1st line of run)</source>
        <translation>Startzeile ausblenden (1. Zeile des Laufs)</translation>
    </message>
    <message id="IDS_TS_HIDELAST">
        <source>Hide End condition line </source>
        <translation>Endzeile ausblenden </translation>
    </message>
    <message id="IDS_TS_WHENVMAX">
        <source>When VMax &lt; </source>
        <translation>Wenn VMax &lt; </translation>
    </message>
    <message id="IDS_TS_HIDELINE">
        <source>Hide Line condition line </source>
        <translation>Bedingungszeilen ausblenden </translation>
    </message>
    <message id="IDS_TS_NOLINE">
        <source>Don't leave a line between tests</source>
        <translation>Keine Leerzeile zwischen Tests</translation>
    </message>
    <message id="IDS_TS_HIDERESETS">
        <source>Hide test resets on over/under speed</source>
        <translation>Testrücksetzungen bei Über-/Untergeschwindigkeit ausblenden</translation>
    </message>
    <message id="IDS_TS_DURINGTRIGGER">
        <source>Generate lines only during brake trigger</source>
        <translation>Zeilen nur während des Bremstriggers</translation>
    </message>
    <message id="IDS_TS_MFDDSTART">
        <source>MFDD start (% of start speed)</source>
        <translation>MFDD Start (% der Startgeschw.)</translation>
    </message>
    <message id="IDS_TS_MFDDEND">
        <source>MFDD end (% of start speed)</source>
        <translation>MFDD Ende (% der Startgeschw.)</translation>
    </message>
    <message id="IDS_TS_MFDDSTARTSPEED">
        <source>MFDD start speed</source>
        <translation>MFDD Startgeschwindigkeit</translation>
    </message>
    <message id="IDS_TS_MFDDENDSPEED">
        <source>MFDD end speed</source>
        <translation>MFDD Endgeschwindigkeit</translation>
    </message>
    <message id="IDS_TS_AUTOCORRECTED">
        <source>Auto corrected distance start speed</source>
        <translation>Automatische korrigierte Startgeschwindigkeit</translation>
    </message>
    <message id="IDS_TS_CORRECTEDSTART">
        <source>Corr'ctd dist start speed </source>
        <translation>Startgeschw. korr. Dist </translation>
    </message>
    <message id="IDS_TS_SMOOTHING">
        <source>Accel smoothing level</source>
        <translation>Beschleunigungsglättung</translation>
    </message>
    <message id="IDS_TS_ACCELUNITS">
        <source>Acceleration units</source>
        <translation>Beschleunigungseinheiten</translation>
    </message>
    <message id="IDS_TS_TIMEFORMAT">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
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
        <translation>Größe des Kommentarbereichs</translation>
    </message>
    <message id="IDS_TS_ROWCOUNT">
        <source>Row count (100 - 15000)</source>
        <translation>Zeilenzahl (100 - 15000)</translation>
    </message>
    <message id="IDS_TS_RESETQUERY">
        <source>The results grid will be cleared to apply the new layout. Continue?</source>
        <translation>Die Ergebnistabelle wird für das neue Layout geleert. Fortfahren?</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDSPEED">
        <source>speed to speed</source>
        <translation>Geschw. bis Geschw.</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDDIST">
        <source>speed to dist</source>
        <translation>Geschw. bis Distanz</translation>
    </message>
    <message id="IDS_TS_SC_TRIGSPEED">
        <source>trig to speed</source>
        <translation>Trigger bis Geschw.</translation>
    </message>
    <message id="IDS_TS_SC_TRIGDIST">
        <source>trig to dist</source>
        <translation>Trigger bis Distanz</translation>
    </message>
    <message id="IDS_TS_SC_DISTDIST">
        <source>dist to dist</source>
        <translation>Distanz bis Distanz</translation>
    </message>
    <message id="IDS_TS_USE">
        <source>use</source>
        <translation>benutzen</translation>
    </message>
    <message id="IDS_TS_CHECKALL">
        <source>Check All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="IDS_TS_UNCHECKALL">
        <source>Uncheck All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message id="IDS_TS_AUTOGENERATE">
        <source>Auto Generate</source>
        <translation>Automatisch erzeugen</translation>
    </message>
    <message id="IDS_TS_AG_TYPE">
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message id="IDS_TS_AG_START">
        <source>start value</source>
        <translation>Startwert</translation>
    </message>
    <message id="IDS_TS_AG_END">
        <source>end value</source>
        <translation>Endwert</translation>
    </message>
    <message id="IDS_TS_AG_INC">
        <source>increments</source>
        <translation>Schrittweite</translation>
    </message>
    <message id="IDS_TS_AG_ZEROINC">
        <source>The increment must be greater than 0.</source>
        <translation>Die Schrittweite muss größer als 0 sein.</translation>
    </message>
    <message id="IDS_DEFAULTTESTERROR">
        <source>An error occurred whilst loading test settings</source>
        <translation>Beim Laden der Testeinstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_SAVECONFIG">
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message id="IDS_LOADCONFIG">
        <source>Load Configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message id="IDS_CANTLOADREPGEN">
        <source>Cannot load report generator settings</source>
        <translation>Die Einstellungen des Berichtsgenerators können nicht geladen werden</translation>
    </message>
    <message id="IDS_CANTLOADLAYOUT">
        <source>Cannot load screen layout settings</source>
        <translation>Die Bildschirmanordnung kann nicht geladen werden</translation>
    </message>
    <message id="IDS_CANTLOADCHANNEL">
        <source>Cannot load channel / axis settings</source>
        <translation>Die Kanal- / Achseneinstellungen können nicht geladen werden</translation>
    </message>
    <message id="IDS_CANTLOADADVANCED">
        <source>Cannot load advanced graph settings</source>
        <translation>Die erweiterten Diagrammeinstellungen können nicht geladen werden</translation>
    </message>
    <message id="IDS_CANTLOADZAVO">
        <source>Cannot load ZAVO settings</source>
        <translation>Die ZAVO-Einstellungen können nicht geladen werden</translation>
    </message>
    <message id="IDS_FORMAT_NOTRECOGNISED">
        <source>Format of saved data is not recognised</source>
        <translation>Das Format der gespeicherten Daten wird nicht erkannt</translation>
    </message>
    <message id="IDS_PLEASEUPGTRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Bitte aktualisieren Sie Ihre Version von ZAVO Tools</translation>
    </message>
    <message id="IDS_CONFIG_BADLINE">
        <source>Line %1 (%2) of %3 could not be read. Nothing of its section was applied.</source>
        <translation>Zeile %1 (%2) von %3 konnte nicht gelesen werden. Von ihrem Abschnitt wurde nichts übernommen.</translation>
    </message>
    <message id="IDS_CONFIG_EMPTYFILE">
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message id="IDS_CONFIG_NOVERSIONLINE">
        <source>Its first line, "%1", is not the version line a configuration file begins with, such as "%2".</source>
        <translation>Ihre erste Zeile, „%1“, ist nicht die Versionszeile, mit der eine Konfigurationsdatei beginnt, etwa „%2“.</translation>
    </message>
    <message id="IDS_CONFIG_FILTER">
        <source>Corvantis Config File</source>
        <translation>Corvantis-Konfigurationsdatei</translation>
    </message>
    <message id="IDS_CFG_SCREENLAYOUT">
        <source>Screen Layout</source>
        <translation>Bildschirmanordnung</translation>
    </message>
    <message id="IDS_CFG_CHANNELAXIS">
        <source>Channel / Axis Set-up</source>
        <translation>Kanal- / Achseneinstellung</translation>
    </message>
    <message id="IDS_CFG_ADVANCEDGRAPH">
        <source>Advanced Graph Settings</source>
        <translation>Erweiterte Diagrammeinstellungen</translation>
    </message>
    <message id="IDS_CFG_GRAPHRUNS">
        <source>Graph Runs</source>
        <translation>Diagrammläufe</translation>
    </message>
    <message id="IDS_CFG_REPGEN">
        <source>Report Generator</source>
        <translation>Berichtsgenerator</translation>
    </message>
    <message id="IDS_CFG_ZAVO">
        <source>ZAVO Settings</source>
        <translation>ZAVO-Einstellungen</translation>
    </message>
    <message id="IDS_CFG_SAVE">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="IDS_CFG_LOADFILE">
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message id="IDS_CFG_APPLY">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="IDS_CFG_EXIT">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="IDS_CANCALC_CAPTION">
        <source>CAN Baud Rate Calculator</source>
        <translation>CAN-Baudraten-Rechner</translation>
    </message>
    <message id="IDS_CANCALC_CALCULATE">
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message id="IDS_CANCALC_FREQUENCY">
        <source>Required Frequency (kbit/sec)</source>
        <translation>Benötigte Frequenz (kbit/s)</translation>
    </message>
    <message id="IDS_CANCALC_TOLERANCE">
        <source>Tolerance %</source>
        <translation>Toleranz %</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLES">
        <source>Samples</source>
        <translation>Abtastungen</translation>
    </message>
    <message id="IDS_CANCALC_SELECT">
        <source>To select a baud rate double click on grid row</source>
        <translation>Zum Auswählen einer Baudrate auf eine Tabellenzeile doppelklicken</translation>
    </message>
    <message id="IDS_CANCALC_BITRATE">
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLEPOINT">
        <source>Sample Point</source>
        <translation>Abtastpunkt</translation>
    </message>
    <message id="IDS_CANCALC_BAUDSET">
        <source>Baud Rate set</source>
        <translation>Baudrate eingestellt</translation>
    </message>
    <message id="IDS_INTAD_NAME">
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message id="IDS_INTAD_UNITS">
        <source>Units :</source>
        <translation>Einheit :</translation>
    </message>
    <message id="IDS_INTAD_SCALE">
        <source>Scale :</source>
        <translation>Skalierung :</translation>
    </message>
    <message id="IDS_INTAD_OFFSET">
        <source>Offset :</source>
        <translation>Offset :</translation>
    </message>
    <message id="IDS_INTAD_LIVEDATA">
        <source>Live Data :</source>
        <translation>Live-Daten :</translation>
    </message>
    <message id="IDS_INTAD_MAGNIFY">
        <source>Magnify Live Data</source>
        <translation>Live-Daten vergrößern</translation>
    </message>
    <message id="IDS_INTAD_CLOSING">
        <source>Closing - Please Wait</source>
        <translation>Wird geschlossen - Bitte warten</translation>
    </message>
    <message id="IDS_INTAD_NOTANUMBER">
        <source>'%1' is not a valid number</source>
        <translation>'%1' ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_INTADCAL_CAPTION">
        <source>Internal A/D Calibration Results</source>
        <translation>Ergebnisse der internen A/D-Kalibrierung</translation>
    </message>
    <message id="IDS_PRODTEST_INVALIDINI">
        <source>Invalid Production Test.ini file</source>
        <translation>Ungültige Datei Production Test.ini</translation>
    </message>
    <message id="IDS_PRODTEST_NOSECTION">
        <source>Unable to locate %1 section</source>
        <translation>Abschnitt %1 nicht gefunden</translation>
    </message>
    <message id="IDS_PRODTEST_SECTIONEMPTY">
        <source> section contains no data</source>
        <translation> : Abschnitt enthält keine Daten</translation>
    </message>
    <message id="IDS_PRODTEST_NODATAFOR">
        <source> section contains no data for </source>
        <translation> : Abschnitt enthält keine Daten für </translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXUNIT">
        <source> contains no index for UNIT</source>
        <translation> enthält keine Spalte UNIT</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXVALUES">
        <source> contains no index for VALUES</source>
        <translation> enthält keine Spalte VALUES</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXTOLERANCE">
        <source> contains no index for TOLERANCE</source>
        <translation> enthält keine Spalte TOLERANCE</translation>
    </message>
    <message id="IDS_PRODTEST_BADTOLERANCE">
        <source> TOLERANCE of this unit is not a number</source>
        <translation> : TOLERANCE dieser Einheit ist keine Zahl</translation>
    </message>
    <message id="IDS_PRODTEST_CAPTION">
        <source>Production Test</source>
        <translation>Produktionstest</translation>
    </message>
    <message id="IDS_PRODTEST_NOINI">
        <source>Unable to locate Production Test.ini file</source>
        <translation>Datei Production Test.ini nicht gefunden</translation>
    </message>
    <message id="IDS_PRODTEST_TEST">
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message id="IDS_PRODTEST_STOP">
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message id="IDS_PRODTEST_METERS">
        <source>Meters</source>
        <translation>Messgeräte</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE">
        <source>Analogue</source>
        <translation>Analog</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL">
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analog 1</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analog 2</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL1">
        <source>Digital 1</source>
        <translation>Digital 1</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL2">
        <source>Digital 2</source>
        <translation>Digital 2</translation>
    </message>
    <message id="IDS_PRODTEST_IDEAL">
        <source>Ideal</source>
        <translation>Soll</translation>
    </message>
    <message id="IDS_PRODTEST_TOLERANCE">
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message id="IDS_PRODTEST_ACTUAL">
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEANALOGUE">
        <source>Please select Analogue Meter</source>
        <translation>Bitte analoges Messgerät wählen</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEDIGITAL">
        <source>Please select Digital Meter</source>
        <translation>Bitte digitales Messgerät wählen</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUEIS">
        <source>Analogue meter is </source>
        <translation>Analoges Messgerät ist </translation>
    </message>
    <message id="IDS_PRODTEST_DIGITALIS">
        <source>Digital meter is </source>
        <translation>Digitales Messgerät ist </translation>
    </message>
    <message id="IDS_PRODTEST_ISCORRECT">
        <source>is this correct?</source>
        <translation>ist das richtig?</translation>
    </message>
    <message id="IDS_PRODTEST_PREPAREFAIL">
        <source>Unable to set default value for PPR and velocity</source>
        <translation>Standardwerte für Impulse und Geschwindigkeit konnten nicht gesetzt werden</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTING">
        <source>Aborting test</source>
        <translation>Test wird abgebrochen</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTINGLC">
        <source>aborting test</source>
        <translation>Test wird abgebrochen</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUEOUT">
        <source>Connect ANALOGUE meter to OUT %1 then press OK</source>
        <translation>ANALOGES Messgerät an OUT %1 anschließen, dann OK drücken</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUE2G">
        <source>Connect ANALOGUE meter to ANALOGUE output then press OK</source>
        <translation>ANALOGES Messgerät an den ANALOGEN Ausgang anschließen, dann OK drücken</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITALOUT">
        <source>Connect DIGITAL meter to OUT %1 then press OK</source>
        <translation>DIGITALES Messgerät an OUT %1 anschließen, dann OK drücken</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITAL2G">
        <source>Connect DIGITAL meter to DIGITAL output then press OK</source>
        <translation>DIGITALES Messgerät an den DIGITALEN Ausgang anschließen, dann OK drücken</translation>
    </message>
    <message id="IDS_PRODTEST_SETANALOGUEFAIL">
        <source>Unable to set Analogue Ouptut %1 to %2</source>
        <translation>Analogausgang %1 konnte nicht auf %2 gesetzt werden</translation>
    </message>
    <message id="IDS_PRODTEST_SETDIGITALFAIL">
        <source>Unable to set Digital Ouptut to %1</source>
        <translation>Digitalausgang konnte nicht auf %1 gesetzt werden</translation>
    </message>
    <message id="IDS_PRODTEST_NOMETER">
        <source>No comms with TTi1906. Please check comm port and connections</source>
        <translation>Keine Verbindung zum TTi1906. Bitte Port und Anschlüsse prüfen</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERREADING">
        <source>Enter Digital meter reading</source>
        <translation>Anzeige des digitalen Messgeräts eingeben</translation>
    </message>
    <message id="IDS_PRODTEST_FAILED">
        <source>Calibration FAILED</source>
        <translation>Kalibrierung FEHLGESCHLAGEN</translation>
    </message>
    <message id="IDS_PRODTEST_NODIR">
        <source>Unable to create directory - %1</source>
        <translation>Ordner kann nicht erstellt werden - %1</translation>
    </message>
    <message id="IDS_PRODTEST_CANNOTSAVE">
        <source>Cannot save calibration data</source>
        <translation>Kalibrierdaten können nicht gespeichert werden</translation>
    </message>
    <message id="IDS_PRODTEST_EXISTS">
        <source>Calibration data for this unit already exists</source>
        <translation>Für dieses Gerät gibt es bereits Kalibrierdaten</translation>
    </message>
    <message id="IDS_PRODTEST_OVERWRITE">
        <source>Do you want to overwrite it?</source>
        <translation>Möchten Sie sie überschreiben?</translation>
    </message>
    <message id="IDS_PRODTEST_SAVECAPTION">
        <source>Save Calibration results</source>
        <translation>Kalibrierergebnisse speichern</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERFILENAME">
        <source>Enter filename</source>
        <translation>Dateinamen eingeben</translation>
    </message>
    <message id="IDS_PRODTEST_SAVED">
        <source>Calibration Results saved</source>
        <translation>Kalibrierergebnisse gespeichert</translation>
    </message>
    <message id="IDS_PRODTEST_NOTSAVED">
        <source>Calibration results not saved</source>
        <translation>Kalibrierergebnisse nicht gespeichert</translation>
    </message>
    <message id="IDS_PRODTEST_STOPPED">
        <source>Production test stopped</source>
        <translation>Produktionstest angehalten</translation>
    </message>
    <message id="IDS_SETUP_CHANNELS">
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message id="IDS_SETUP_LOGGING">
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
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
        <translation>Einrichtung schließen</translation>
    </message>
    <message id="IDS_HEALTHCHECK">
        <source>Health Check</source>
        <translation>Zustandsprüfung</translation>
    </message>
    <message id="IDS_SYNCHRONISE">
        <source>Synchronise</source>
        <translation>Synchronisieren</translation>
    </message>
    <message id="IDS_ZAVOINFO_GROUP">
        <source>ZAVO Info</source>
        <translation>ZAVO-Info</translation>
    </message>
    <message id="IDS_GPSINFO_GROUP">
        <source>GPS Info</source>
        <translation>GPS-Info</translation>
    </message>
    <message id="IDS_PERFORM_COLDSTART">
        <source>Please perform GPS cold start</source>
        <translation>Bitte einen GPS-Kaltstart durchführen</translation>
    </message>
    <message id="IDS_INFO_SERIALNUMBER">
        <source>Serial number :</source>
        <translation>Seriennummer :</translation>
    </message>
    <message id="IDS_INFO_REVISION">
        <source>Revision :</source>
        <translation>Revision :</translation>
    </message>
    <message id="IDS_INFO_HARDWARE_REVISION">
        <source>Hardware Revision :</source>
        <translation>Hardware-Revision :</translation>
    </message>
    <message id="IDS_POWERSUPPLY">
        <source>Power Supply :</source>
        <translation>Stromversorgung :</translation>
    </message>
    <message id="IDS_VOLTS">
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message id="IDS_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Spannung der internen Batterie :</translation>
    </message>
    <message id="IDS_STDGRID_SATS">
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message id="IDS_STDGRID_TIME">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="IDS_STDGRID_LAT">
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message id="IDS_STDGRID_LONG">
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message id="IDS_STDGRID_VELOCITY">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_STDGRID_HEADING">
        <source>Heading</source>
        <translation>Kurs</translation>
    </message>
    <message id="IDS_STDGRID_HEIGHT">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="IDS_STDGRID_TRIGTIME">
        <source>Trigger Event Time</source>
        <translation>Zeit des Auslöseereignisses</translation>
    </message>
    <message id="IDS_STDGRID_ZVEL">
        <source>Vertical Speed</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC">
        <source>GPS Longac</source>
        <translation>GPS-Längsbeschl.</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC2">
        <source>GPS Longacc</source>
        <translation>GPS-Längsbeschleunigung</translation>
    </message>
    <message id="IDS_STDGRID_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>GPS-Querbeschleunigung</translation>
    </message>
    <message id="IDS_STDGRID_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Glonass-Satelliten</translation>
    </message>
    <message id="IDS_STDGRID_GPSSATS">
        <source>GPS Satellites</source>
        <translation>GPS-Satelliten</translation>
    </message>
    <message id="IDS_STDGRID_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Geschwindigkeitsqualität</translation>
    </message>
    <message id="IDS_STDGRID_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Lösungstyp</translation>
    </message>
    <message id="IDS_KINDTAB_VCI">
        <source>VCI Modules</source>
        <translation>VCI-Module</translation>
    </message>
    <message id="IDS_KINDTAB_ADC42">
        <source>ADC42 Modules</source>
        <translation>ADC42-Module</translation>
    </message>
    <message id="IDS_KINDTAB_ADC43">
        <source>ADC43 Modules</source>
        <translation>ADC43-Module</translation>
    </message>
    <message id="IDS_KINDTAB_HVADC43">
        <source>HV ADC43 Modules</source>
        <translation>HV-ADC43-Module</translation>
    </message>
    <message id="IDS_KINDTAB_TCQ8">
        <source>TCQ8 Modules</source>
        <translation>TCQ8-Module</translation>
    </message>
    <message id="IDS_KINDTAB_FIM">
        <source>FIM Modules</source>
        <translation>FIM-Module</translation>
    </message>
    <message id="IDS_KINDTAB_YAWSENSOR">
        <source>Yaw Sensor Modules</source>
        <translation>Gierratensensor-Module</translation>
    </message>
    <message id="IDS_KINDTAB_IMU">
        <source>3 Axis Modules</source>
        <translation>3-Achsen-Module</translation>
    </message>
    <message id="IDS_KINDTAB_MFD">
        <source>Multi Function Display</source>
        <translation>Multifunktionsanzeige</translation>
    </message>
    <message id="IDS_KINDTAB_YAW42">
        <source>Yaw42 Modules</source>
        <translation>Yaw42-Module</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPANGLE">
        <source>Slip Angle Modules</source>
        <translation>Schwimmwinkel-Module</translation>
    </message>
    <message id="IDS_KINDTAB_FILEMANAGER">
        <source>File Manager Modules</source>
        <translation>Dateimanager-Module</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPSENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Schwimmwinkelsensor</translation>
    </message>
    <message id="IDS_KINDTAB_INPUT">
        <source>Input Modules</source>
        <translation>Eingangsmodule</translation>
    </message>
    <message id="IDS_KINDTAB_INTERNALSLIP">
        <source>Internal Slip Module</source>
        <translation>Internes Schwimmwinkelmodul</translation>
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
        <translation>Fahrzeugabstand</translation>
    </message>
    <message id="IDS_KINDTAB_UNKNOWN">
        <source>Unknown Modules</source>
        <translation>Unbekannte Module</translation>
    </message>
    <message id="IDS_KINDTAB_NOTFOUND">
        <source>Modules Not Found</source>
        <translation>Nicht gefundene Module</translation>
    </message>
    <message id="IDS_KINDTAB_STANDARD">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="IDS_RESULTS_EMAIL">
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="IDS_RESULTS_PRINT">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="IDS_RESULTS_CLOSE">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="IDS_CLOSECANERR">
        <source>Processor loading exceeds 100%</source>
        <translation>Die Prozessorauslastung übersteigt 100%</translation>
    </message>
    <message id="IDS_CLOSECANERR1">
        <source>this could result in data being logged incorrectly</source>
        <translation>dies kann zu fehlerhaft aufgezeichneten Daten führen</translation>
    </message>
    <message id="IDS_CLOSECANERR3">
        <source>If you need to log more CAN channels please disable Kalman Filter</source>
        <translation>Um mehr CAN-Kanäle aufzuzeichnen, bitte den Kalman-Filter ausschalten</translation>
    </message>
    <message id="IDS_CLOSECANERR4">
        <source>Kalman filter settings can be found on the Setup -&gt; GPS tabsheet</source>
        <translation>Die Kalman-Filter-Einstellungen befinden sich unter Einrichtung -&gt; Registerkarte GPS</translation>
    </message>
    <message id="IDS_RAMTEST_WARNING">
        <source>About to perform RAM test.  This will destroy any data saved in the internal RAM, </source>
        <translation>Der RAM-Test beginnt.  Alle im internen RAM gespeicherten Daten werden gelöscht, </translation>
    </message>
    <message id="IDS_45SECONDS">
        <source>and will take approximately 45 seconds to complete.</source>
        <translation>und der Test dauert etwa 45 Sekunden.</translation>
    </message>
    <message id="IDS_CONTINUE">
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message id="IDS_INCORRECT_CFFORMAT_NEW">
        <source>This compact flash card has been formatted by Microsoft Windows.  This can result in slower operation and possible loss of data when logging from 12 or more channels.  To improve performance please re-format the card using the 'Format Compact Flash' utility found in the Tools menu</source>
        <translation>Diese Compact-Flash-Karte wurde von Microsoft Windows formatiert.  Dies kann beim Aufzeichnen von 12 oder mehr Kanälen zu langsamerem Betrieb und möglichem Datenverlust führen.  Bitte formatieren Sie die Karte mit dem Programm 'Format Compact Flash' im Menü Extras neu</translation>
    </message>
    <message id="IDS_TIMEDATE_GROUP">
        <source>Time / Date</source>
        <translation>Uhrzeit / Datum</translation>
    </message>
    <message id="IDS_PCTIMEDATE">
        <source>PC Date / Time :</source>
        <translation>PC-Datum / Uhrzeit :</translation>
    </message>
    <message id="IDS_ZAVOTIMEDATE">
        <source>ZAVO Date / Time :</source>
        <translation>ZAVO-Datum / Uhrzeit :</translation>
    </message>
    <message id="IDS_WRITEBACK_BACKTOFORM">
        <source>Retry writes again, Cancel goes back to the set-up window with your changes, Abort gives the logger back without them.</source>
        <translation>Wiederholen schreibt erneut, Abbrechen kehrt mit Ihren Änderungen zum Einrichtungsfenster zurück, Abbruch gibt den Logger ohne sie zurück.</translation>
    </message>
    <message id="IDS_HC_BYTESPERSECTOR">
        <source>bytes per sector</source>
        <translation>Bytes pro Sektor</translation>
    </message>
    <message id="IDS_HC_BUFFERSIZE">
        <source>buffer size =</source>
        <translation>Puffergröße =</translation>
    </message>
    <message id="IDS_HC_BPBADDRESS">
        <source>BPB Address =</source>
        <translation>BPB-Adresse =</translation>
    </message>
    <message id="IDS_HC_ROOTSECTORS">
        <source>Root directory sectors</source>
        <translation>Sektoren des Stammverzeichnisses</translation>
    </message>
    <message id="IDS_HC_ROOTSECTOR">
        <source>Root directory sector =</source>
        <translation>Sektor des Stammverzeichnisses =</translation>
    </message>
    <message id="IDS_HC_FIRSTDATA">
        <source>First data sector =</source>
        <translation>Erster Datensektor =</translation>
    </message>
    <message id="IDS_HC_PERCLUSTER">
        <source>BPB sectors per cluster</source>
        <translation>BPB-Sektoren pro Cluster</translation>
    </message>
    <message id="IDS_HC_DATASECTORS">
        <source>Data sectors</source>
        <translation>Datensektoren</translation>
    </message>
    <message id="IDS_HC_CLUSTERS">
        <source>clusters</source>
        <translation>Cluster</translation>
    </message>
    <message id="IDS_HC_MBYTES">
        <source>Mbytes</source>
        <translation>MByte</translation>
    </message>
    <message id="IDS_HC_FATLOCATIONS">
        <source>FAT Locations</source>
        <translation>FAT-Positionen</translation>
    </message>
    <message id="IDS_HC_UNKNOWNFAT">
        <source>Unknown FAT Locations</source>
        <translation>Unbekannte FAT-Positionen</translation>
    </message>
    <message id="IDS_HC_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>Keine Antwort vom ZAVO</translation>
    </message>
    <message id="IDS_HC_INCORRECT">
        <source>Incorrect response from ZAVO</source>
        <translation>Falsche Antwort vom ZAVO</translation>
    </message>
    <message id="IDS_HC_RAMPASS">
        <source>RAM passes test</source>
        <translation>RAM-Test bestanden</translation>
    </message>
    <message id="IDS_HC_RAMFAIL">
        <source>RAM test failure</source>
        <translation>RAM-Test fehlgeschlagen</translation>
    </message>
    <message id="IDS_HC_RAMNOTTESTED">
        <source>RAM Not Tested</source>
        <translation>RAM nicht getestet</translation>
    </message>
    <message id="IDS_HC_OS">
        <source>Operating System :</source>
        <translation>Betriebssystem :</translation>
    </message>
    <message id="IDS_HC_CPU">
        <source>Processor Speed (Approx) :</source>
        <translation>Prozessortakt (ca.) :</translation>
    </message>
    <message id="IDS_HC_TINDRELINFO">
        <source>Tindrel Info :</source>
        <translation>Tindrel-Info :</translation>
    </message>
    <message id="IDS_HC_ZAVOINFO">
        <source>ZAVO Info :</source>
        <translation>ZAVO-Info :</translation>
    </message>
    <message id="IDS_HC_SOFTWARE">
        <source>Software Version :-</source>
        <translation>Softwareversion :-</translation>
    </message>
    <message id="IDS_HC_REVISION">
        <source>Revision :</source>
        <translation>Revision :</translation>
    </message>
    <message id="IDS_HC_SERIAL">
        <source>Serial number :</source>
        <translation>Seriennummer :</translation>
    </message>
    <message id="IDS_HC_SUPPLY">
        <source>Power Supply :</source>
        <translation>Stromversorgung :</translation>
    </message>
    <message id="IDS_HC_GPSINFO">
        <source>GPS Info :</source>
        <translation>GPS-Info :</translation>
    </message>
    <message id="IDS_HC_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Spannung der internen Batterie :</translation>
    </message>
    <message id="IDS_HC_CFINFO">
        <source>CF Info :</source>
        <translation>CF-Info :</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG">
        <source>In order to correctly load output configure settings</source>
        <translation>Um die Einstellungen der Ausgangskonfiguration richtig zu laden</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG2">
        <source>please open output configure and reload file</source>
        <translation>bitte die Ausgangskonfiguration öffnen und die Datei neu laden</translation>
    </message>
    <message id="IDS_CLEARRAM">
        <source>Clearing RAM</source>
        <translation>RAM wird gelöscht</translation>
    </message>
    <message id="IDS_CLEARRAMQUERY">
        <source>Are you sure you want to clear the RAM ?</source>
        <translation>Soll der RAM wirklich gelöscht werden ?</translation>
    </message>
    <message id="IDS_LOGSETTINGS_CHANGED">
        <source>Log settings have changed</source>
        <translation>Die Aufzeichnungseinstellungen wurden geändert</translation>
    </message>
    <message id="IDS_RAMCLEAR">
        <source>RAM needs to be cleared</source>
        <translation>Der RAM muss gelöscht werden</translation>
    </message>
    <message id="IDS_DOWNLOADFIRST">
        <source>Do you wish to download first?</source>
        <translation>Möchten Sie zuerst herunterladen?</translation>
    </message>
    <message id="IDS_RAMCLEAROK">
        <source>Ram Clear OK</source>
        <translation>RAM gelöscht</translation>
    </message>
    <message id="IDS_RAMCLEARERR">
        <source>Ram clear failure</source>
        <translation>Löschen des RAM fehlgeschlagen</translation>
    </message>
    <message id="IDS_RAMLENGTHERR">
        <source>Bad response to read length of logging memory</source>
        <translation>Falsche Antwort beim Lesen der Länge des Aufzeichnungsspeichers</translation>
    </message>
    <message id="IDS_RAMEMPTY">
        <source>The logging memory is empty: there is nothing to download.</source>
        <translation>Der Aufzeichnungsspeicher ist leer: Es gibt nichts herunterzuladen.</translation>
    </message>
    <message id="IDS_DOWNLOADRAM">
        <source>Reading RAM data from ZAVO</source>
        <translation>RAM-Daten werden vom ZAVO gelesen</translation>
    </message>
    <message id="IDS_ASMDOWNLOADRAM">
        <source>Reading RAM data from Tindrel</source>
        <translation>RAM-Daten werden vom Tindrel gelesen</translation>
    </message>
    <message id="IDS_DOWNLOADERR">
        <source>Timeout on ZAVO download</source>
        <translation>Zeitüberschreitung beim Herunterladen vom ZAVO</translation>
    </message>
    <message id="IDS_ASMDOWNLOADERR">
        <source>Timeout on Tindrel download</source>
        <translation>Zeitüberschreitung beim Herunterladen vom Tindrel</translation>
    </message>
    <message id="IDS_CREATEDATAFILE">
        <source>Creating data file</source>
        <translation>Datendatei wird erstellt</translation>
    </message>
    <message id="IDS_CLEARRAM_ITEM">
        <source>Clear RAM</source>
        <translation>RAM löschen</translation>
    </message>
    <message id="IDS_DOWNLOAD_ITEM">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="IDS_LOGRATEGROUP">
        <source>Compact Flash Log Rate</source>
        <translation>Compact-Flash-Aufzeichnungsrate</translation>
    </message>
    <message id="IDS_LOGRATEHERTZ">
        <source>Log Rate (Hertz)</source>
        <translation>Aufzeichnungsrate (Hertz)</translation>
    </message>
    <message id="IDS_STOPLOGDELAYGROUP">
        <source>Stop Logging Delay</source>
        <translation>Verzögerung des Aufzeichnungsstopps</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVING">
        <source>Log Only When Moving</source>
        <translation>Nur bei Bewegung aufzeichnen</translation>
    </message>
    <message id="IDS_STOPDELAY_0">
        <source>0 seconds</source>
        <translation>0 Sekunden</translation>
    </message>
    <message id="IDS_STOPDELAY_1">
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message id="IDS_STOPDELAY_2">
        <source>2 seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message id="IDS_STOPDELAY_5">
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message id="IDS_STOPDELAY_10">
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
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
        <translation>Andere</translation>
    </message>
    <message id="IDS_RESCAN">
        <source>ReScan</source>
        <translation>Neu suchen</translation>
    </message>
    <message id="IDS_DELETESETTINGS">
        <source>Delete Settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message id="IDS_CANTERMINATION">
        <source>CAN Termination</source>
        <translation>CAN-Abschluss</translation>
    </message>
    <message id="IDS_CANBUSOPERATION">
        <source>CAN Bus Operation</source>
        <translation>CAN-Bus-Betrieb</translation>
    </message>
    <message id="IDS_CANBUS_INTERNALITEM">
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNALITEM">
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message id="IDS_CANBUS_INTERNAL">
        <source>ZAVO receives and transmits CAN, for use with external ZAVO modules</source>
        <translation>Der ZAVO empfängt und sendet CAN, für externe ZAVO-Module</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNAL">
        <source>ZAVO transmits CAN only</source>
        <translation>Der ZAVO sendet nur CAN</translation>
    </message>
    <message id="IDS_CORVANTISBUS">
        <source>Corvantis Bus</source>
        <translation>Corvantis-Bus</translation>
    </message>
    <message id="IDS_CLICKTOCHANGE">
        <source>Click to change</source>
        <translation>Zum Ändern klicken</translation>
    </message>
    <message id="IDS_DELETECAN">
        <source>Deleting CAN settings</source>
        <translation>CAN-Einstellungen werden gelöscht</translation>
    </message>
    <message id="IDS_DELETECANERROR">
        <source>An error ocurred whilst deleting CAN settings</source>
        <translation>Beim Löschen der CAN-Einstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_SPEEDSENSORSETUP">
        <source>Speed Sensor Set-up</source>
        <translation>Einrichtung Geschwindigkeitssensor</translation>
    </message>
    <message id="IDS_DISABLEKALMAN">
        <source>Disabling Kalman Filter</source>
        <translation>Kalman-Filter wird ausgeschaltet</translation>
    </message>
    <message id="IDS_ENABLEKALMAN">
        <source>Enabling Kalman Filter</source>
        <translation>Kalman-Filter wird eingeschaltet</translation>
    </message>
    <message id="IDS_KALMANENABLE_ITEM">
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message id="IDS_KALMANDISABLE_ITEM">
        <source>Disable</source>
        <translation>Ausschalten</translation>
    </message>
    <message id="IDS_KALMANDGPS_WARNING">
        <source>Warning:- Enabling Kalman filter whilst DGPS is enabled can cause erroneous data.  To overcome this DGPS will be temporarily disabled.  Do you wish to proceed </source>
        <translation>Achtung:- Das Einschalten des Kalman-Filters bei eingeschaltetem DGPS kann zu falschen Daten führen.  Um das zu vermeiden, wird DGPS vorübergehend ausgeschaltet.  Möchten Sie fortfahren </translation>
    </message>
    <message id="IDS_GPS_UPGRADE">
        <source>Please note there is a firmware upgrade available for the gps engine which will overcome this problem, please contact Corvantis for support.</source>
        <translation>Für den GPS-Empfänger gibt es ein Firmware-Update, das dieses Problem behebt; bitte wenden Sie sich an Corvantis.</translation>
    </message>
    <message id="IDS_APPLYINGPLEASEWAIT">
        <source>Applying Changes - Please Wait</source>
        <translation>Änderungen werden übernommen - Bitte warten</translation>
    </message>
    <message id="IDS_CLOSINGPLEASEWAIT">
        <source>Closing - Please Wait</source>
        <translation>Wird geschlossen - Bitte warten</translation>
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
        <translation>Frequenz</translation>
    </message>
    <message id="IDS_PULSECOUNT">
        <source>Pulse Count</source>
        <translation>Impulszählung</translation>
    </message>
    <message id="IDS_EVENTMARKER">
        <source>Event Marker</source>
        <translation>Ereignismarker</translation>
    </message>
    <message id="IDS_ACTIVE">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="IDS_LOW">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="IDS_HIGH">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="IDS_EDGE">
        <source>Edge</source>
        <translation>Flanke</translation>
    </message>
    <message id="IDS_FALLING">
        <source>Falling</source>
        <translation>Fallend</translation>
    </message>
    <message id="IDS_RISING">
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message id="IDS_FUEL_USED">
        <source>Fuel used</source>
        <translation>Kraftstoffverbrauch</translation>
    </message>
    <message id="IDS_FUEL_FLOW">
        <source>Fuel flow</source>
        <translation>Kraftstofffluss</translation>
    </message>
    <message id="IDS_SIGNAL_TOO_LARGE">
        <source>Signal is too large for message</source>
        <translation>Das Signal ist zu groß für die Nachricht</translation>
    </message>
    <message id="IDS_CANTOPEN">
        <source>Could not open</source>
        <translation>Konnte nicht öffnen:</translation>
    </message>
    <message id="IDS_EXCLUSIVELY">
        <source>exclusively - Try again?</source>
        <translation>(exklusiv) - Erneut versuchen?</translation>
    </message>
    <message id="IDS_SERIALNUM">
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message id="IDS_IMPORTING">
        <source>Importing</source>
        <translation>Importieren</translation>
    </message>
    <message id="IDS_DATABASE">
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message id="IDS_LOADDATABASE">
        <source>Load Database</source>
        <translation>Datenbank laden</translation>
    </message>
    <message id="IDS_ACCELDECEL">
        <source>MFD Accel / Decel Setup</source>
        <translation>MFD Beschl. / Verz. Einstellung</translation>
    </message>
    <message id="IDS_ACCELDECELERR">
        <source>There is an error in the Accel / Decel Set-up tab</source>
        <translation>Im Register Beschl. / Verz. Einstellung ist ein Fehler</translation>
    </message>
    <message id="IDS_ACCELDECELERR2">
        <source>Please correct this and then apply changes</source>
        <translation>Bitte korrigieren und dann die Änderungen übernehmen</translation>
    </message>
    <message id="IDS_MFD_CAN">
        <source>MFD CAN Settings</source>
        <translation>MFD CAN Einstellungen</translation>
    </message>
    <message id="IDS_MFD_CANTCREATE">
        <source>Can't create </source>
        <translation>Kann nicht erstellen: </translation>
    </message>
    <message id="IDS_CANTLOADMFD">
        <source>Cannot load config file</source>
        <translation>Konfigurationsdatei kann nicht geladen werden</translation>
    </message>
    <message id="IDS_MFD_CONFIG">
        <source>MFD Config Display Settings</source>
        <translation>MFD Anzeigeeinstellungen</translation>
    </message>
    <message id="IDS_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>MFD Bildschirm 1 Einstellungen</translation>
    </message>
    <message id="IDS_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>MFD Bildschirm 2 Einstellungen</translation>
    </message>
    <message id="IDS_DOWNLOADWITHOUTSAVING">
        <source>Data has changed if you continue the changes will not be saved to the config file, proceed?</source>
        <translation>Die Daten wurden geändert; wenn Sie fortfahren, werden die Änderungen nicht in der Konfigurationsdatei gespeichert. Fortfahren?</translation>
    </message>
    <message id="IDS_ENTERNEWVALUE">
        <source>Please enter new value</source>
        <translation>Bitte neuen Wert eingeben</translation>
    </message>
    <message id="IDS_INPUTERROR">
        <source>Data entered is not a valid number</source>
        <translation>Die Eingabe ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_MFD_KMH">
        <source>kmh</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_MFD_LAP">
        <source>MFD Lap Timing Settings</source>
        <translation>MFD Rundenzeit Einstellungen</translation>
    </message>
    <message id="IDS_LAP_NUMBER">
        <source>Lap Number</source>
        <translation>Rundennummer</translation>
    </message>
    <message id="IDS_LAP_TIME">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="IDS_MFD_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>MFD Bildschirm 1 Einstellungen</translation>
    </message>
    <message id="IDS_MFD_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>MFD Bildschirm 2 Einstellungen</translation>
    </message>
    <message id="IDS_MFDERROR">
        <source>An erroror occurred whilst downloading MFD settings</source>
        <translation>Beim Übertragen der MFD Einstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_MFDVER_ERR">
        <source>The firmware inside the MFD is an older version</source>
        <translation>Die Firmware im MFD ist eine ältere Version</translation>
    </message>
    <message id="IDS_MFDVER_ERR2">
        <source>and cannot be used with this software.</source>
        <translation>und kann mit dieser Software nicht verwendet werden.</translation>
    </message>
    <message id="IDS_MFDVER_ERR3">
        <source>Please upgrade your MFD to the latest firmware version</source>
        <translation>Bitte aktualisieren Sie Ihr MFD auf die neueste Firmware</translation>
    </message>
    <message id="IDS_MFD_MPH">
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_PARAM_NAMES">
        <source>MFD Param Names</source>
        <translation>MFD Parameternamen</translation>
    </message>
    <message id="IDS_PARAMETERLISTDIFFERS">
        <source>The parameter list stored in config diffwers to that stored in MFD</source>
        <translation>Die Parameterliste der Datei unterscheidet sich von der im MFD</translation>
    </message>
    <message id="IDS_PLEASEUPGRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Bitte aktualisieren Sie Ihre Version von ZAVO Tools</translation>
    </message>
    <message id="IDS_PRESETTESTS">
        <source>Preset Tests</source>
        <translation>Vordefinierte Tests</translation>
    </message>
    <message id="IDS_READMFD">
        <source>MFD Info</source>
        <translation>MFD Info</translation>
    </message>
    <message id="IDS_TARGET">
        <source>MFD Target Graph Settings</source>
        <translation>MFD Zielgrafik Einstellungen</translation>
    </message>
    <message id="IDS_UNABLETOUPDATEPARAMS">
        <source>Unable to update the parameters being displayed</source>
        <translation>Die angezeigten Parameter können nicht aktualisiert werden</translation>
    </message>
    <message id="IDS_UPDATINGMFD">
        <source>Updating MFD Data</source>
        <translation>MFD Daten werden aktualisiert</translation>
    </message>
    <message id="IDS_MFD_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>Die Daten wurden geändert; wenn Sie fortfahren, gehen die Änderungen verloren. Fortfahren?</translation>
    </message>
    <message id="IDS_OPTION_UNAVAILABLE">
        <source>This option is unavailable with your current version of MFD firmware.  Please upgrade your MFD firmware if you require this option</source>
        <translation>Diese Option ist mit der aktuellen MFD Firmware nicht verfügbar.  Bitte aktualisieren Sie die MFD Firmware, wenn Sie diese Option benötigen</translation>
    </message>
    <message id="IDS_MFDBADNUMBER">
        <source>A setting inside the MFD is not a number; the MFD settings cannot be shown</source>
        <translation>Eine Einstellung im MFD ist keine Zahl; die MFD Einstellungen können nicht angezeigt werden</translation>
    </message>
    <message id="IDS_MFDFILEDAMAGED">
        <source>The MFD settings in this file are damaged; nothing was loaded:</source>
        <translation>Die MFD Einstellungen in dieser Datei sind beschädigt; nichts wurde geladen:</translation>
    </message>
    <message id="IDS_MFDTARGETRANGE">
        <source>The MFD shows at most 5 characters: enter a number from -9999 to 99999</source>
        <translation>Das MFD zeigt höchstens 5 Zeichen: geben Sie eine Zahl von -9999 bis 99999 ein</translation>
    </message>
    <message id="IDS_MFDLOGGERSECTION">
        <source>The logger settings of this file cannot be loaded; nothing was loaded</source>
        <translation>Die Logger Einstellungen dieser Datei können nicht geladen werden; nichts wurde geladen</translation>
    </message>
    <message id="IDS_LOGRATEWARNING">
        <source>(This should be 20 Hz for normal operation)</source>
        <translation>(Für den Normalbetrieb sollten es 20 Hz sein)</translation>
    </message>
    <message id="IDS_ZVLLOGRATEWARNING">
        <source>(This should be 100 Hz for normal operation)</source>
        <translation>(Für den Normalbetrieb sollten es 100 Hz sein)</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVINGITEM">
        <source>Only When Moving</source>
        <translation>Nur bei Bewegung</translation>
    </message>
    <message id="IDS_LOGCONTINUOUSLY">
        <source>Continuously</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message id="IDS_CANTXIDENT">
        <source>CAN Tx Ident</source>
        <translation>CAN-Sende-ID</translation>
    </message>
    <message id="IDS_FORMAT">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="IDS_HEXADECIMAL">
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message id="IDS_DECIMAL">
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message id="IDS_SENDGPSMESSAGE">
        <source>Send message to GPS board</source>
        <translation>Nachricht an GPS-Empfänger senden</translation>
    </message>
    <message id="IDS_DGPSDISABLE_ITEM">
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message id="IDS_ENABLESBAS_ITEM">
        <source>Enable SBAS</source>
        <translation>SBAS aktivieren</translation>
    </message>
    <message id="IDS_ENABLEBASESTATION_ITEM">
        <source>Enable Local (BaseStation)</source>
        <translation>Lokal aktivieren (Basisstation)</translation>
    </message>
    <message id="IDS_40CMDGPS">
        <source>40cm DGPS</source>
        <translation>40-cm-DGPS</translation>
    </message>
    <message id="IDS_20CMDGPS">
        <source>20cm DGPS</source>
        <translation>20-cm-DGPS</translation>
    </message>
    <message id="IDS_RTK_ITEM">
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message id="IDS_DISABLINGDGPS">
        <source>Disabling DGPS</source>
        <translation>DGPS wird deaktiviert</translation>
    </message>
    <message id="IDS_ENABLINGDGPS">
        <source>Enabling DGPS</source>
        <translation>DGPS wird aktiviert</translation>
    </message>
    <message id="IDS_ENABLINGBASESTATION">
        <source>Enabling corrections from Basestation</source>
        <translation>Korrekturen der Basisstation werden aktiviert</translation>
    </message>
    <message id="IDS_TEXTTOOLONG">
        <source>The text is too long: at most 255 characters can be sent to the receiver</source>
        <translation>Der Text ist zu lang: höchstens 255 Zeichen können an den Empfänger gesendet werden</translation>
    </message>
    <message id="IDS_CANTXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Sende-IDs</translation>
    </message>
    <message id="IDS_VESKSETUP">
        <source>ZAVO Vesk Setup</source>
        <translation>ZAVO Vesk Einrichtung</translation>
    </message>
    <message id="IDS_KASETUP">
        <source>ZAVO KA Set-up</source>
        <translation>ZAVO KA Einrichtung</translation>
    </message>
    <message id="IDS_TDLBOX_CAPTION">
        <source>Tindrel</source>
        <translation>Tindrel</translation>
    </message>
    <message id="IDS_TDLBOX_INFO">
        <source>Tindrel Info</source>
        <translation>Tindrel-Info</translation>
    </message>
    <message id="IDS_TDLBOXTIMEDATE">
        <source>Tindrel Date / Time :</source>
        <translation>Tindrel Datum / Uhrzeit :</translation>
    </message>
    <message id="IDS_GPSFORMAT_GROUP">
        <source>GPS Message Format</source>
        <translation>GPS-Nachrichtenformat</translation>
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
        <translation>Serielle Rate (Hertz)</translation>
    </message>
    <message id="IDS_SERIALRATEWARNING">
        <source>(Serial Rate cannot be greater than log rate)</source>
        <translation>(Die serielle Rate darf die Aufzeichnungsrate nicht übersteigen)</translation>
    </message>
    <message id="IDS_SERIALRATEINVALID">
        <source>Serial Rate is not valid</source>
        <translation>Die serielle Rate ist ungültig</translation>
    </message>
    <message id="IDS_SPEEDLEVEL">
        <source>Speed Level</source>
        <translation>Geschwindigkeitsstufe</translation>
    </message>
    <message id="IDS_POSITIONLEVEL">
        <source>Position Level</source>
        <translation>Positionsstufe</translation>
    </message>
    <message id="IDS_GPSOPTIMISATIONFAIL">
        <source>An error ocurred whilst setting GPS optimisation level</source>
        <translation>Beim Einstellen der GPS-Optimierung ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_SETSMOOTHFAIL">
        <source>An error ocurred whilst setting GPS smooth levels</source>
        <translation>Beim Einstellen der GPS-Glättung ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_XTDID">
        <source>Xtd ID</source>
        <translation>Erw. ID</translation>
    </message>
    <message id="IDS_CALIBRATE">
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message id="IDS_CANCONFIG_TAB">
        <source>Config</source>
        <translation>Konfig</translation>
    </message>
    <message id="IDS_CHOOSECONDITIONFOROPTION">
        <source>Choose a condition for option</source>
        <translation>Wählen Sie eine Bedingung für Option</translation>
    </message>
    <message id="IDS_IMUFIRMWARE">
        <source>IMU Kalman Filter requires IMU firmware V1.25 or higher. Detected IMU firmware is V</source>
        <translation>Der IMU-Kalman-Filter benötigt IMU-Firmware V1.25 oder höher. Erkannte IMU-Firmware: V</translation>
    </message>
    <message id="IDS_IMULOGRATE">
        <source>Log rate must be set to 100Hz when using IMU Kalman Filter; resetting to 100Hz.</source>
        <translation>Mit IMU-Kalman-Filter muss die Aufzeichnungsrate 100Hz sein; sie wird auf 100Hz zurückgesetzt.</translation>
    </message>
    <message id="IDS_IMU_VEHSEP">
        <source>The IMU Kalman filter needs a 100 Hz log rate and cannot be used with vehicle separation: it is switched off.</source>
        <translation>Der IMU-Kalman-Filter braucht eine Aufzeichnungsrate von 100Hz und ist mit der Fahrzeugtrennung nicht nutzbar: er wird ausgeschaltet.</translation>
    </message>
    <message id="IDS_INTADCAL_CALIBRATING">
        <source>Calibrating Internal AD</source>
        <translation>Interne A/D werden kalibriert</translation>
    </message>
    <message id="IDS_INTADCAL_CHANNELS">
        <source>Channels - </source>
        <translation>Kanäle - </translation>
    </message>
    <message id="IDS_INTADCAL_COMPLETE">
        <source>Calibration Complete</source>
        <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER12">
        <source>Enter actual 12 volts value</source>
        <translation>Tatsächlichen 12-Volt-Wert eingeben</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER5">
        <source>Enter actual 5 volts value</source>
        <translation>Tatsächlichen 5-Volt-Wert eingeben</translation>
    </message>
    <message id="IDS_INTADCAL_FAILED">
        <source>Calibration Failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message id="IDS_INTADCAL_HAVEFAILED">
        <source> have failed calibration</source>
        <translation> haben die Kalibrierung nicht bestanden</translation>
    </message>
    <message id="IDS_INTADCAL_INCOMPLETE">
        <source>Calibration incomplete: the logger did not take every value of channel </source>
        <translation>Kalibrierung unvollständig: der Logger hat nicht alle Werte von Kanal übernommen: </translation>
    </message>
    <message id="IDS_INTADCAL_NORESPONSE">
        <source>No response from ZAVO LO</source>
        <translation>Keine Antwort vom ZAVO LO</translation>
    </message>
    <message id="IDS_INTADCAL_NOTANUMBER">
        <source>Exiting Calibration - value entered was not a valid number</source>
        <translation>Kalibrierung beendet - der eingegebene Wert ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_INTADCAL_NOTWRITTEN">
        <source>Equal readings at 5 and 12 volts give no calibration; nothing was written for channels </source>
        <translation>Gleiche Messwerte bei 5 und 12 Volt ergeben keine Kalibrierung; für diese Kanäle wurde nichts geschrieben: </translation>
    </message>
    <message id="IDS_INTADCAL_USEANYWAY">
        <source>Do you wish to use these values anyway</source>
        <translation>Möchten Sie diese Werte trotzdem verwenden</translation>
    </message>
    <message id="IDS_INTADCAL_WRITING">
        <source>Writing Calibration values to ZAVO</source>
        <translation>Kalibrierwerte werden in den ZAVO geschrieben</translation>
    </message>
    <message id="IDS_INTERNALAD_TAB">
        <source>Internal AD </source>
        <translation>Interne A/D </translation>
    </message>
    <message id="IDS_ISNOTAVALIDNUMBER">
        <source>is not a valid number</source>
        <translation>ist keine gültige Zahl</translation>
    </message>
    <message id="IDS_LAT">
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message id="IDS_LONG">
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CHANNEL">
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CONDITION">
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message id="IDS_LOGOPTIONS_USED">
        <source>Used</source>
        <translation>Benutzt</translation>
    </message>
    <message id="IDS_LOGOPTIONS_VALUE">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="IDS_OPT_HIGHDYNAMICS">
        <source>High dynamics</source>
        <translation>Hohe Dynamik</translation>
    </message>
    <message id="IDS_OPT_LOWDYNAMICS">
        <source>Low dynamics</source>
        <translation>Niedrige Dynamik</translation>
    </message>
    <message id="IDS_OPT_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_RTK">
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message id="IDS_RTK_NEEDS50HZ">
        <source>In order to enable RTK mode Log Rate must be 50 Hz or less</source>
        <translation>Für den RTK-Modus muss die Aufzeichnungsrate 50 Hz oder weniger betragen</translation>
    </message>
    <message id="IDS_RTK_NEEDS50HZ2">
        <source>Please modify the Log Rate before enabling RTK mode</source>
        <translation>Bitte ändern Sie die Aufzeichnungsrate, bevor Sie den RTK-Modus aktivieren</translation>
    </message>
    <message id="IDS_RTK_NO100HZ">
        <source>In order to set Log Rate to 100 Hz you need to disable RTK mode</source>
        <translation>Um die Aufzeichnungsrate auf 100 Hz zu setzen, müssen Sie den RTK-Modus deaktivieren</translation>
    </message>
    <message id="IDS_RTK_NO100HZ2">
        <source>Please disable RTK mode before selecting 100 Hz Log Rate</source>
        <translation>Bitte deaktivieren Sie den RTK-Modus, bevor Sie 100 Hz wählen</translation>
    </message>
    <message id="IDS_SATELLITES">
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message id="IDS_SSwithSlip_SETUP">
        <source>ZVS-RN Set-up</source>
        <translation>ZVS-RN Einrichtung</translation>
    </message>
    <message id="IDS_TRIGEVENTTIME">
        <source>Trigger Event Time</source>
        <translation>Zeit des Auslöseereignisses</translation>
    </message>
    <message id="IDS_TXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Tx-Kennungen</translation>
    </message>
    <message id="IDS_USEIMU">
        <source>Use IMU</source>
        <translation>IMU verwenden</translation>
    </message>
    <message id="IDS_VALUEFOROPTION">
        <source>Value for option</source>
        <translation>Der Wert für Option</translation>
    </message>
    <message id="IDS_VEHSEP_LOCAL">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="IDS_VEHSEP_MODE">
        <source>Vehicle Separation Mode</source>
        <translation>Fahrzeugabstandsmodus</translation>
    </message>
    <message id="IDS_VEHSEP_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK">
        <source>This unit does not have RTK capability.</source>
        <translation>Dieses Gerät hat keine RTK-Fähigkeit.</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK2">
        <source>Please select an available DGPS mode</source>
        <translation>Bitte wählen Sie einen verfügbaren DGPS-Modus</translation>
    </message>
    <message id="IDS_VEHSEP_REMOTE">
        <source>Remote</source>
        <translation>Entfernt</translation>
    </message>
    <message id="IDS_VEHSEP_STATIC">
        <source>Static Point</source>
        <translation>Fester Punkt</translation>
    </message>
    <message id="IDS_VEHSEP_TAB">
        <source>Vehicle Separation</source>
        <translation>Fahrzeugabstand</translation>
    </message>
    <message id="IDS_VEHSEP_WRITEFAIL">
        <source>An error occurred trying to write vehicle separation CAN data</source>
        <translation>Beim Schreiben der CAN-Daten des Fahrzeugabstands ist ein Fehler aufgetreten</translation>
    </message>
    <message id="IDS_VEL">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONS_CAPTION">
        <source>ZAVO LO Log Options</source>
        <translation>ZAVO LO Aufzeichnungsoptionen</translation>
    </message>
    <message id="IDS_ZVLRP_SETUP">
        <source>ZAVO LORP Set-up</source>
        <translation>ZAVO LORP Einrichtung</translation>
    </message>
    <message id="IDS_ZVL_SETUP">
        <source>ZAVO LO Set-up</source>
        <translation>ZAVO LO Einrichtung</translation>
    </message>
    <message id="IDS_SLIPOFFSET">
        <source>Slip Offset</source>
        <translation>Schwimmwinkel-Offset</translation>
    </message>
    <message id="IDS_SEPARATION">
        <source>Separation</source>
        <translation>Abstand</translation>
    </message>
    <message id="IDS_ANTENNASWAPPED">
        <source>Antenna are swapped</source>
        <translation>Antennen sind vertauscht</translation>
    </message>
    <message id="IDS_ANTENNANOTSWAPPED">
        <source>Antenna are not swapped</source>
        <translation>Antennen sind nicht vertauscht</translation>
    </message>
    <message id="IDS_ZVSRNVELSMOOTH">
        <source>Speed Smooth -</source>
        <translation>Geschwindigkeitsglättung -</translation>
    </message>
    <message id="IDS_ZVSRNSLIPSMOOTH">
        <source>Slip Smooth -</source>
        <translation>Schwimmwinkelglättung -</translation>
    </message>
    <message id="IDS_LEVELYES">
        <source>Level - Yes</source>
        <translation>Nivelliert - Ja</translation>
    </message>
    <message id="IDS_LEVELNO">
        <source>Level - No</source>
        <translation>Nivelliert - Nein</translation>
    </message>
    <message id="IDS_LEVELUNKNOWN">
        <source>Level - ----</source>
        <translation>Nivelliert - ----</translation>
    </message>
    <message id="IDS_PITCHOFFSET">
        <source>Pitch Offset</source>
        <translation>Nick-Offset</translation>
    </message>
    <message id="IDS_GYROENABLED">
        <source>Gyro enabled</source>
        <translation>Gyroskop aktiviert</translation>
    </message>
    <message id="IDS_GYRONOTENABLED">
        <source>Gyro not enabled</source>
        <translation>Gyroskop nicht aktiviert</translation>
    </message>
    <message id="IDS_PITCHSMOOTH">
        <source>Pitch Smooth -</source>
        <translation>Nickglättung -</translation>
    </message>
    <message id="IDS_OPCONFIG_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_OPCONFIG_APPLY">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSE">
        <source>Close Output Configure</source>
        <translation>Ausgangskonfiguration schließen</translation>
    </message>
    <message id="IDS_OPCONFIG_CONTINUE">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="IDS_OPCONFIG_TESTCLOSE">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="IDS_OPCONFIG_CHANGED">
        <source>Settings have changed</source>
        <translation>Die Einstellungen wurden geändert</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSEANYWAY">
        <source>Do you wish to close without saving?</source>
        <translation>Ohne Speichern schließen?</translation>
    </message>
    <message id="IDS_OPCONFIG_DOWNLOADFAIL">
        <source>An erroror occurred whilst downloading output configure settings</source>
        <translation>Fehler beim Übertragen der Ausgangskonfiguration</translation>
    </message>
    <message id="IDS_OPCONFIG_RECEIVERFAIL">
        <source>The GPS receiver did not answer the output message command</source>
        <translation>Der GPS-Empfänger hat auf den Meldungsbefehl nicht geantwortet</translation>
    </message>
    <message id="IDS_OPCONFIG_SETVALUEFAIL">
        <source>Failed to set new value</source>
        <translation>Neuer Wert konnte nicht gesetzt werden</translation>
    </message>
    <message id="IDS_ZVLOPCONFIG_CAPTION">
        <source>ZAVO L -  Output Configure</source>
        <translation>ZAVO L -  Ausgangskonfiguration</translation>
    </message>
    <message id="IDS_OPCONFIG_FREQGROUP">
        <source>Frequency Settings</source>
        <translation>Frequenzeinstellungen</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEGROUP">
        <source>Analogue Settings</source>
        <translation>Analogeinstellungen</translation>
    </message>
    <message id="IDS_OPCONFIG_PPM">
        <source>Pulses Per Meter</source>
        <translation>Impulse pro Meter</translation>
    </message>
    <message id="IDS_OPCONFIG_MAXVEL">
        <source>Max Velocity</source>
        <translation>Max. Geschwindigkeit</translation>
    </message>
    <message id="IDS_OPCONFIG_KHZ">
        <source>Khz</source>
        <translation>kHz</translation>
    </message>
    <message id="IDS_OPCONFIG_MINSPEED">
        <source>Min Speed Before Output</source>
        <translation>Min. Geschwindigkeit vor Ausgabe</translation>
    </message>
    <message id="IDS_OPCONFIG_VOLTS">
        <source>Volts</source>
        <translation>Volt</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analog 1</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analog 2</translation>
    </message>
    <message id="IDS_OPCONFIG_SOURCE">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="IDS_OPCONFIG_5VOLTS">
        <source>5 volts = </source>
        <translation>5 Volt = </translation>
    </message>
    <message id="IDS_OPCONFIG_0VOLTS">
        <source>0 volts = </source>
        <translation>0 Volt = </translation>
    </message>
    <message id="IDS_OPCONFIG_LEVELGROUP">
        <source>Level Settings</source>
        <translation>Pegeleinstellungen</translation>
    </message>
    <message id="IDS_OPCONFIG_CONDITION">
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message id="IDS_OPCONFIG_VALUE">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="IDS_OPCONFIG_HYSTERESIS">
        <source>Hysteresis Value</source>
        <translation>Hysteresewert</translation>
    </message>
    <message id="IDS_OPCONFIG_TOLERANCE">
        <source>Tolerance Value</source>
        <translation>Toleranzwert</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEINVALID">
        <source>Analogue settings are invalid, please correct</source>
        <translation>Analogeinstellungen ungültig, bitte korrigieren</translation>
    </message>
    <message id="IDS_OPCONFIG_AN1INVALID">
        <source>Analogue 1 settings are invalid.</source>
        <translation>Einstellungen von Analog 1 ungültig.</translation>
    </message>
    <message id="IDS_OPCONFIG_AN2INVALID">
        <source>Analogue 2 settings are invalid.</source>
        <translation>Einstellungen von Analog 2 ungültig.</translation>
    </message>
    <message id="IDS_OPCONFIG_5VABOVE0V">
        <source>5 volts value must be greater than 0 volts value</source>
        <translation>Der 5-Volt-Wert muss größer als der 0-Volt-Wert sein</translation>
    </message>
    <message id="IDS_OPSRC_SPEED">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="IDS_OPSRC_HEADING">
        <source>Heading</source>
        <translation>Kurs</translation>
    </message>
    <message id="IDS_OPSRC_HEIGHT">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="IDS_OPSRC_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_OPSRC_LONGACC">
        <source>GPS Longacc</source>
        <translation>GPS Längsbeschl.</translation>
    </message>
    <message id="IDS_OPSRC_LATACC">
        <source>GPS Latacc</source>
        <translation>GPS Querbeschl.</translation>
    </message>
    <message id="IDS_OPUNIT_DEGREES">
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message id="IDS_LVL_SATELLITES">
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message id="IDS_LVL_UTC">
        <source>UTC Time</source>
        <translation>UTC-Zeit</translation>
    </message>
    <message id="IDS_LVL_LATITUDE">
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message id="IDS_LVL_LONGITUDE">
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message id="IDS_LVL_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message id="IDS_LVL_BRAKESTOP">
        <source>Brakestop Distance</source>
        <translation>Bremsweg</translation>
    </message>
    <message id="IDS_LVL_ACCDIST">
        <source>Accumulated Distance</source>
        <translation>Gesamtstrecke</translation>
    </message>
    <message id="IDS_LVL_GLONASS">
        <source>Glonass Sats</source>
        <translation>Glonass-Sat.</translation>
    </message>
    <message id="IDS_LVL_GPSSATS">
        <source>GPS Sats</source>
        <translation>GPS-Sat.</translation>
    </message>
    <message id="IDS_LVL_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Gierrate</translation>
    </message>
    <message id="IDS_LVL_IMUSTATUS">
        <source>IMU Kalman Filter Status (ZVLe Only)</source>
        <translation>Status IMU-Kalmanfilter (nur ZVLe)</translation>
    </message>
    <message id="IDS_LVL_SOLUTION">
        <source>Solution Type</source>
        <translation>Lösungstyp</translation>
    </message>
    <message id="IDS_LVL_VELQUALITY">
        <source>Velocity Quality</source>
        <translation>Geschwindigkeitsqualität</translation>
    </message>
    <message id="IDS_LVL_TRIGGER">
        <source>Trigger Event Time</source>
        <translation>Zeit des Triggerereignisses</translation>
    </message>
    <message id="IDS_LVL_LOGGINGSTATE">
        <source>Logging State</source>
        <translation>Aufzeichnungsstatus</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN1">
        <source>Your ZAVO is about to enter a special mode.</source>
        <translation>Ihr ZAVO wechselt gleich in einen Sondermodus.</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN2">
        <source>In this mode you can force the SOURCE output to </source>
        <translation>In diesem Modus können Sie den QUELLEN-Ausgang auf </translation>
    </message>
    <message id="IDS_OPTEST_VWARN2">
        <source>In this mode you can force the VELOCITY output to </source>
        <translation>In diesem Modus können Sie den GESCHWINDIGKEITS-Ausgang auf </translation>
    </message>
    <message id="IDS_ZVLTEST_WARN3">
        <source>a required value.</source>
        <translation>einen gewünschten Wert setzen.</translation>
    </message>
    <message id="IDS_OPTEST_WARN4">
        <source>This allows you to check the ANALOGUE and DIGITAL </source>
        <translation>So können Sie prüfen, ob die ANALOG- und DIGITAL-</translation>
    </message>
    <message id="IDS_OPTEST_WARN5">
        <source>outputs are performing as expected.</source>
        <translation>Ausgänge wie erwartet arbeiten.</translation>
    </message>
    <message id="IDS_OPTEST_WARN6">
        <source>Do you wish to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message id="IDS_ZVLTEST_VALUE">
        <source>Value Required</source>
        <translation>Gewünschter Wert</translation>
    </message>
    <message id="IDS_ZVLTEST_NOTVALID">
        <source>Value Entered is not Valid, please enter a valid number</source>
        <translation>Der eingegebene Wert ist ungültig, bitte eine gültige Zahl eingeben</translation>
    </message>
    <message id="IDS_OPTEST_VELOCITY">
        <source>Velocity Required</source>
        <translation>Gewünschte Geschwindigkeit</translation>
    </message>
    <message id="IDS_OPTEST_UNITS">
        <source>Units</source>
        <translation>Einheiten</translation>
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
        <translation>Knoten</translation>
    </message>
    <message id="IDS_OPTEST_CLOSING">
        <source>Closing</source>
        <translation>Wird geschlossen</translation>
    </message>
    <message id="IDS_ZAVOTYPE_UNKNOWN">
        <source>Invalid ZAVO data</source>
        <translation>Ungültige ZAVO-Daten</translation>
    </message>
    <message id="IDS_ZAVOTYPE_ERR">
        <source>ZAVO data is not for the type of ZAVO you are currently connected to</source>
        <translation>Die ZAVO-Daten passen nicht zu dem ZAVO-Typ, mit dem Sie gerade verbunden sind</translation>
    </message>
    <message id="IDS_CONFIG_INTADREAD">
        <source>Internal A/D channel %1 could not be read from the ZAVO: the settings were not saved</source>
        <translation>Interner A/D-Kanal %1 konnte nicht aus dem ZAVO gelesen werden: die Einstellungen wurden nicht gespeichert</translation>
    </message>
    <message id="IDS_CONFIG_INTADWRITE">
        <source>Internal A/D channel %1 could not be written to the ZAVO</source>
        <translation>Interner A/D-Kanal %1 konnte nicht in den ZAVO geschrieben werden</translation>
    </message>
    <message id="IDS_CONFIG_VCIWRITE">
        <source>Channel %1 of the internal vehicle CAN module could not be written</source>
        <translation>Kanal %1 des internen Fahrzeug-CAN-Moduls konnte nicht geschrieben werden</translation>
    </message>
    <message id="IDS_SLIPSRC_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Querbeschleunigung</translation>
    </message>
    <message id="IDS_SLIPSRC_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Längsbeschleunigung</translation>
    </message>
    <message id="IDS_SLIPSRC_SLIP">
        <source>Slip Angle</source>
        <translation>Schwimmwinkel</translation>
    </message>
    <message id="IDS_SLIPSRC_PITCH">
        <source>Pitch Angle</source>
        <translation>Nickwinkel</translation>
    </message>
    <message id="IDS_SLIPSRC_ROLL">
        <source>Roll Angle</source>
        <translation>Wankwinkel</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ1">
        <source>Frequency 1</source>
        <translation>Frequenz 1</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ2">
        <source>Frequency 2</source>
        <translation>Frequenz 2</translation>
    </message>
    <message id="IDS_SLIPOP_MAXSPEED">
        <source>Max Speed</source>
        <translation>Max. Geschwindigkeit</translation>
    </message>
    <message id="IDS_SLIPOP_MAX">
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message id="IDS_SLIPOP_MINVALUE">
        <source>Min Value Before Output</source>
        <translation>Min. Wert vor Ausgabe</translation>
    </message>
    <message id="IDS_SLIPOP_5VOLTS">
        <source>5 volts =</source>
        <translation>5 Volt =</translation>
    </message>
    <message id="IDS_SLIPOP_NEG5VOLTS">
        <source>-5 volts =</source>
        <translation>-5 Volt =</translation>
    </message>
    <message id="IDS_SLIPOP_FREQINVALID">
        <source>Frequency settings are invalid, please correct</source>
        <translation>Die Frequenzeinstellungen sind ungültig, bitte korrigieren</translation>
    </message>
    <message id="IDS_RNTEST_WARN1">
        <source>Your unit is about to enter a special mode.  In this mode you can force the SOURCE </source>
        <translation>Ihr Gerät wechselt gleich in einen Sondermodus.  In diesem Modus können Sie den SOURCE-Ausgang </translation>
    </message>
    <message id="IDS_RNTEST_WARN2">
        <source>output to a required value.</source>
        <translation>auf einen gewünschten Wert setzen.</translation>
    </message>
    <message id="IDS_RNTEST_WARN3">
        <source>This allows you to check the ANALOGUE and DIGITAL  outputs are performing as </source>
        <translation>So können Sie prüfen, ob die ANALOGEN und DIGITALEN  Ausgänge wie </translation>
    </message>
    <message id="IDS_RNTEST_WARN4">
        <source>expected.</source>
        <translation>erwartet arbeiten.</translation>
    </message>
    <message id="IDS_RNTEST_ENABLINGGPS">
        <source>Enabling GPS</source>
        <translation>GPS wird aktiviert</translation>
    </message>
    <message id="IDS_RNTEST_DISABLINGGPS">
        <source>Disabling GPS</source>
        <translation>GPS wird deaktiviert</translation>
    </message>
    <message id="IDS_SLIPMODULE_READFAIL">
        <source>The output settings of the module in slot %1 could not be read from address %2 (%3 bytes missing); the outputs those bytes belong to keep the values shown before.</source>
        <translation>Die Ausgangseinstellungen des Moduls in Steckplatz %1 konnten ab Adresse %2 nicht gelesen werden (%3 Bytes fehlen); die betroffenen Ausgänge behalten die zuvor angezeigten Werte.</translation>
    </message>
    <message id="IDS_SLIPMODULE_WRITEFAIL">
        <source>The output settings could not be written to the module in slot %1 at address %2; the bytes after it were not written and the module may hold a mix of old and new settings.</source>
        <translation>Die Ausgangseinstellungen konnten nicht in das Modul in Steckplatz %1 an Adresse %2 geschrieben werden; die folgenden Bytes wurden nicht geschrieben, das Modul kann alte und neue Einstellungen gemischt enthalten.</translation>
    </message>
    <message id="IDS_SLIPMODULE_TESTFAIL">
        <source>The module in slot %1 did not take the test value at address %2</source>
        <translation>Das Modul in Steckplatz %1 hat den Testwert an Adresse %2 nicht übernommen</translation>
    </message>
    <message id="IDS_GPS2_FWREVISION">
        <source>Requesting GPS 2 F/W Revision</source>
        <translation>GPS-2-Firmwarestand wird abgefragt</translation>
    </message>
    <message id="IDS_GPS2_INFORMATION">
        <source>Requesting GPS 2 Information</source>
        <translation>GPS-2-Informationen werden abgefragt</translation>
    </message>
    <message id="IDS_GPS2_REVISION">
        <source>Revision :</source>
        <translation>Revision :</translation>
    </message>
    <message id="IDS_ROLLSMOOTH">
        <source>Roll Smooth -</source>
        <translation>Wankglättung -</translation>
    </message>
    <message id="IDS_ROLLOFFSET">
        <source>Roll Offset</source>
        <translation>Wankversatz</translation>
    </message>
    <message id="IDS_CANPORT">
        <source>CAN Port</source>
        <translation>CAN-Port</translation>
    </message>
    <message id="IDS_RS232PORT">
        <source>RS232 Port</source>
        <translation>RS232-Port</translation>
    </message>
    <message id="IDS_CHECKINGRTKMODE">
        <source>Checking RTK mode</source>
        <translation>RTK-Modus wird geprüft</translation>
    </message>
    <message id="IDS_SETTINGGPSOPTIMISATION">
        <source>Setting GPS optimisation</source>
        <translation>GPS-Optimierung wird eingestellt</translation>
    </message>
    <message id="IDS_VCIDB_NOTREAD">
        <source>The database %1 could not be read (%2); nothing was loaded.</source>
        <translation>Die Datenbank %1 konnte nicht gelesen werden (%2); es wurde nichts geladen.</translation>
    </message>
    <message id="IDS_DISPLAYREFUSED">
        <source>The display did not accept the request.</source>
        <translation>Die Anzeige hat die Anfrage nicht angenommen.</translation>
    </message>
    <message id="IDS_DISPLAYNOANSWER">
        <source>The display did not answer.</source>
        <translation>Die Anzeige hat nicht geantwortet.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYREADERR">
        <source>The settings of the graph display could not be read; the values shown are not the display's.</source>
        <translation>Die Einstellungen der Grafikanzeige konnten nicht gelesen werden; die gezeigten Werte sind nicht die der Anzeige.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYWRITEERR">
        <source>The settings could not be written to the graph display:</source>
        <translation>Die Einstellungen konnten nicht in die Grafikanzeige geschrieben werden:</translation>
    </message>
    <message id="IDS_FASTVERIFY_FAIL">
        <source>Read back after writing, the unit's memory differs from what was written at address $%1.</source>
        <translation>Nach dem Schreiben zurückgelesen, weicht der Speicher der Einheit ab Adresse $%1 von dem Geschriebenen ab.</translation>
    </message>
    <message id="IDS_CMS_WRONGSIZE">
        <source>After its header line it holds %1 bytes of settings, where a module's settings are %2 bytes.</source>
        <translation>Nach der Kopfzeile enthält die Datei %1 Byte Einstellungen, die Einstellungen eines Moduls umfassen aber %2 Byte.</translation>
    </message>
    <message id="IDS_NOTESTFOUND">
        <source>No test was found in this file with the current test set-up.</source>
        <translation>In dieser Datei wurde mit der aktuellen Testeinstellung kein Test gefunden.</translation>
    </message>
    <message id="IDS_AUTOSAVE_UNSAVED">
        <source>Tests of this run whose results were not auto-saved: %1</source>
        <translation>Tests dieses Laufs, deren Ergebnisse nicht automatisch gespeichert wurden: %1</translation>
    </message>
    <message id="IDS_CFG_CANNOTCREATEDIR">
        <source>cannot create directory</source>
        <translation>Verzeichnis kann nicht erstellt werden</translation>
    </message>
    <message id="IDS_CFG_ERRORASSIGNING">
        <source>error assigning file</source>
        <translation>Fehler beim Zuweisen der Datei</translation>
    </message>
    <message id="IDS_WBPART_CHANNELS">
        <source>the channels to log</source>
        <translation>die aufzuzeichnenden Kanäle</translation>
    </message>
    <message id="IDS_WBPART_MODULEWORD">
        <source>the module bus settings</source>
        <translation>die Modulbus-Einstellungen</translation>
    </message>
    <message id="IDS_WBPART_LOGRATE">
        <source>the log rate</source>
        <translation>die Aufzeichnungsrate</translation>
    </message>
    <message id="IDS_WBPART_STOPDELAY">
        <source>the stop logging delay</source>
        <translation>die Verzögerung des Aufzeichnungsstopps</translation>
    </message>
    <message id="IDS_WBPART_CANMODE">
        <source>the CAN bus mode</source>
        <translation>der CAN-Bus-Modus</translation>
    </message>
    <message id="IDS_WBPART_CANTXIDENTS">
        <source>the CAN transmit identifiers</source>
        <translation>die CAN-Sendekennungen</translation>
    </message>
    <message id="IDS_WBPART_CANBAUD">
        <source>the CAN baud rate</source>
        <translation>die CAN-Baudrate</translation>
    </message>
    <message id="IDS_WBPART_MODULEBUS">
        <source>the choice of the module bus</source>
        <translation>die Wahl des Modulbusses</translation>
    </message>
    <message id="IDS_WBPART_LOGCONDITIONS">
        <source>the log conditions</source>
        <translation>die Aufzeichnungsbedingungen</translation>
    </message>
    <message id="IDS_WBPART_SERIALRATE">
        <source>the serial output rate</source>
        <translation>die Rate der seriellen Ausgabe</translation>
    </message>
    <message id="IDS_WBPART_KALMAN">
        <source>the Kalman filter</source>
        <translation>der Kalman-Filter</translation>
    </message>
    <message id="IDS_WBPART_SMOOTHING">
        <source>the GPS smoothing</source>
        <translation>die GPS-Glättung</translation>
    </message>
    <message id="IDS_WBPART_IMUKALMAN">
        <source>the inertial Kalman filter</source>
        <translation>der inertiale Kalman-Filter</translation>
    </message>
    <message id="IDS_WBPART_GPSFORMAT">
        <source>the GPS output format</source>
        <translation>das GPS-Ausgabeformat</translation>
    </message>
    <message id="IDS_WBPART_TERMINATION">
        <source>the CAN termination</source>
        <translation>der CAN-Abschluss</translation>
    </message>
    <message id="IDS_WBPART_CANRESTART">
        <source>the restart of the CAN bus</source>
        <translation>der Neustart des CAN-Busses</translation>
    </message>
    <message id="IDS_WBPART_VEHICLESEPARATION">
        <source>the vehicle separation settings</source>
        <translation>die Einstellungen der Fahrzeugtrennung</translation>
    </message>
    <message id="IDS_WBPART_LEVELSOURCE">
        <source>the source of the level output</source>
        <translation>die Quelle des Pegelausgangs</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILEDNOPART">
        <source>The settings could not be written to the logger.</source>
        <translation>Die Einstellungen konnten nicht in den Logger geschrieben werden.</translation>
    </message>
    <message id="IDS_WRITEBACK_WRITTENPARTS">
        <source>Written: %1.</source>
        <translation>Geschrieben: %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_UNWRITTENPARTS">
        <source>Not written, or only in part: %1.</source>
        <translation>Nicht oder nur teilweise geschrieben: %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTED">
        <source>The writing of the settings was aborted: the logger now holds only part of the new settings.</source>
        <translation>Das Schreiben der Einstellungen wurde abgebrochen: Der Logger enthält jetzt nur einen Teil der neuen Einstellungen.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTEDALLWRITTEN">
        <source>The set-up was aborted once the new settings were written: the logger holds all of them.</source>
        <translation>Die Einrichtung wurde abgebrochen, nachdem die neuen Einstellungen geschrieben waren: Der Logger enthält sie alle.</translation>
    </message>
    <message id="IDS_SETUP_READINCOMPLETE">
        <source>The logger's settings could not all be read, so the set-up is not opened: closing it would write values that were not read back to the logger. Check the connection to the logger and try again.</source>
        <translation>Die Einstellungen des Loggers konnten nicht alle gelesen werden, daher wird die Einrichtung nicht geöffnet: Beim Schließen würden nicht gelesene Werte in den Logger geschrieben. Prüfen Sie die Verbindung zum Logger und versuchen Sie es erneut.</translation>
    </message>
    <message id="IDS_SETUP_NOTREADPART">
        <source>This setting did not come: %1.</source>
        <translation>Diese Einstellung kam nicht an: %1.</translation>
    </message>
    <message id="IDS_SETUP_READABORTED">
        <source>The reading of the settings was aborted: none of the logger's settings was changed.</source>
        <translation>Das Lesen der Einstellungen wurde abgebrochen: Keine Einstellung des Loggers wurde geändert.</translation>
    </message>
    <message id="IDS_WAITINGFORLOGGER">
        <source>Waiting for the logger</source>
        <translation>Warten auf den Logger</translation>
    </message>
    <message id="IDS_OUTPUTS_READFAIL">
        <source>The output settings could not be read from the logger, so the output configuration is not opened: values that were not read must not be applied. Check the connection to the logger and try again.</source>
        <translation>Die Ausgangseinstellungen konnten nicht aus dem Logger gelesen werden, daher wird die Ausgangskonfiguration nicht geöffnet: Nicht gelesene Werte dürfen nicht übernommen werden. Prüfen Sie die Verbindung zum Logger und versuchen Sie es erneut.</translation>
    </message>
    <message id="IDS_UNKNOWNEDITION">
        <source>Unknown edition &quot;%1&quot;: the editions are 0 to 4.</source>
        <translation>Unbekannte Edition „%1“: Die Editionen sind 0 bis 4.</translation>
    </message>
    <message id="IDS_CMD_USAGE">
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message id="IDS_CMD_OPTIONSWORD">
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message id="IDS_CMD_OPTIONS">
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message id="IDS_CMD_ARGUMENTS">
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message id="IDS_CMD_HELP">
        <source>Shows these options and ends.</source>
        <translation>Zeigt diese Optionen und endet.</translation>
    </message>
    <message id="IDS_CMD_VERSION">
        <source>Shows the program's version and ends.</source>
        <translation>Zeigt die Version des Programms und endet.</translation>
    </message>
    <message id="IDS_CMD_UNKNOWNOPTION">
        <source>%1: unknown option %2</source>
        <translation>%1: unbekannte Option %2</translation>
    </message>
    <message id="IDS_CMD_MISSINGVALUE">
        <source>%1: the option %2 needs a value</source>
        <translation>%1: die Option %2 braucht einen Wert</translation>
    </message>
    <message id="IDS_CMD_UNEXPECTEDARGUMENT">
        <source>%1: unexpected argument %2</source>
        <translation>%1: unerwartetes Argument %2</translation>
    </message>
    <message id="IDS_CMD_TRYHELP">
        <source>"%1" lists the options.</source>
        <translation>„%1“ zeigt die Optionen.</translation>
    </message>
    <message id="IDS_CMD_FILE">
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message id="IDS_CMD_NUMBER">
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message id="IDS_CMD_ZT_ABOUT">
        <source>Loads, graphs and exports logged-data files and talks to a logger.</source>
        <translation>Lädt, zeigt als Grafik und exportiert aufgezeichnete Datendateien und spricht mit einem Logger.</translation>
    </message>
    <message id="IDS_CMD_ZT_EDITION">
        <source>Starts edition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) or 4 (ZAVO Tools Pro).</source>
        <translation>Startet die Edition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) oder 4 (ZAVO Tools Pro).</translation>
    </message>
    <message id="IDS_CMD_ZT_FILE">
        <source>A file to open: logged data (.zav, .ksn), start/finish and split lines (.spl, .ksf) or text (.txt); a ZavoTools already running opens it.</source>
        <translation>Eine zu öffnende Datei: aufgezeichnete Daten (.zav, .ksn), Start/Ziel- und Zwischenzeitlinien (.spl, .ksf) oder Text (.txt); ein bereits laufendes ZavoTools öffnet sie.</translation>
    </message>
    <message id="IDS_CMD_RZ_ABOUT">
        <source>Ravurazez: coastdown tests on a logger's live stream or from a logged-data file.</source>
        <translation>Ravurazez: Ausrolltests am Live-Datenstrom eines Loggers oder aus einer aufgezeichneten Datendatei.</translation>
    </message>
    <message id="IDS_CMD_ZR_ABOUT">
        <source>ZoreRedar: aquaplaning tests on a logger's live stream.</source>
        <translation>ZoreRedar: Aquaplaning-Tests am Live-Datenstrom eines Loggers.</translation>
    </message>
    <message id="IDS_CMD_OS_ABOUT">
        <source>Ostrelle: reads and writes the settings of one add-on module over a serial port.</source>
        <translation>Ostrelle: liest und schreibt die Einstellungen eines Zusatzmoduls über eine serielle Schnittstelle.</translation>
    </message>
    <message id="IDS_CMD_OS_FILE">
        <source>A module settings file (.cms) to load; an Ostrelle already running loads it.</source>
        <translation>Eine Moduleinstellungsdatei (.cms) zum Laden; ein bereits laufendes Ostrelle lädt sie.</translation>
    </message>
    <message id="IDS_MFDS_CAPTION">
        <source>MFD Setup</source>
        <translation>Display-Einstellung</translation>
    </message>
    <message id="IDS_MFDS_LOADCONFIG">
        <source>Load Config</source>
        <translation>Konfig laden</translation>
    </message>
    <message id="IDS_MFDS_SAVECONFIG">
        <source>Save Config</source>
        <translation>Konfig speichern</translation>
    </message>
    <message id="IDS_MFDS_NOSYNC">
        <source>No Synchronisation</source>
        <translation>Keine Synchronisierung</translation>
    </message>
    <message id="IDS_MFDS_UPLOAD">
        <source>Upload To MFD</source>
        <translation>Zum Display senden</translation>
    </message>
    <message id="IDS_MFDS_DOWNLOAD">
        <source>Download From MFD</source>
        <translation>Vom Display lesen</translation>
    </message>
    <message id="IDS_MFDS_MAIN1">
        <source>Main Screen 1</source>
        <translation>Hauptbildschirm 1</translation>
    </message>
    <message id="IDS_MFDS_MAIN2">
        <source>Main Screen 2</source>
        <translation>Hauptbildschirm 2</translation>
    </message>
    <message id="IDS_MFDS_TARGETGRAPH">
        <source>Target Graph</source>
        <translation>Zielgrafik</translation>
    </message>
    <message id="IDS_MFDS_CONFIGDISPLAY">
        <source>Config Display</source>
        <translation>Display konfigurieren</translation>
    </message>
    <message id="IDS_MFDS_ACCELDECEL">
        <source>Accel / Decel Setup</source>
        <translation>Beschl. / Verz. einstellen</translation>
    </message>
    <message id="IDS_MFDS_CLICKPARAM">
        <source>Click on parameter name to change</source>
        <translation>Zum Ändern auf den Parameternamen klicken</translation>
    </message>
    <message id="IDS_MFDS_TARGETMIN">
        <source>Target Min</source>
        <translation>Ziel min.</translation>
    </message>
    <message id="IDS_MFDS_TARGETVALUE">
        <source>Target Value</source>
        <translation>Zielwert</translation>
    </message>
    <message id="IDS_MFDS_TARGETBUZZER">
        <source>Target Buzzer</source>
        <translation>Zielsummer</translation>
    </message>
    <message id="IDS_MFDS_ON">
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message id="IDS_MFDS_OFF">
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message id="IDS_MFDS_SETUP">
        <source>Set-Up</source>
        <translation>Einstellung</translation>
    </message>
    <message id="IDS_MFDS_CLEARLAPS">
        <source>Clear Lap Times</source>
        <translation>Rundenzeiten löschen</translation>
    </message>
    <message id="IDS_MFDS_CLEARSPLITS">
        <source>Clear Splits</source>
        <translation>Zwischenzeiten löschen</translation>
    </message>
    <message id="IDS_MFDS_LOADSPLITS">
        <source>Load Split File</source>
        <translation>Zwischenzeitdatei laden</translation>
    </message>
    <message id="IDS_MFDS_SAVESPLITS">
        <source>Save Split File</source>
        <translation>Zwischenzeitdatei speichern</translation>
    </message>
    <message id="IDS_MFDS_SYNCSPLITS">
        <source>Synchronise Splits</source>
        <translation>Zwischenzeiten synchronisieren</translation>
    </message>
    <message id="IDS_MFDS_DIGITALOUTPUT">
        <source>Digital Output Mode</source>
        <translation>Modus des Digitalausgangs</translation>
    </message>
    <message id="IDS_MFDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Zwischenzeit ab Start / Ziel</translation>
    </message>
    <message id="IDS_MFDS_TOGGLE">
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message id="IDS_MFDS_PULSE">
        <source>Pulse</source>
        <translation>Impuls</translation>
    </message>
    <message id="IDS_MFDS_BRIGHTNESS">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="IDS_MFDS_CONTRAST">
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message id="IDS_MFDS_PARAMCOUNT">
        <source>Number of Parameters</source>
        <translation>Anzahl der Parameter</translation>
    </message>
    <message id="IDS_MFDS_VELOCITYUNITS">
        <source>Velocity Units</source>
        <translation>Geschwindigkeitseinheit</translation>
    </message>
    <message id="IDS_MFDS_DISTANCEUNITS">
        <source>Distance Units</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message id="IDS_MFDS_BEEPVELOCITY">
        <source>Beep At Velocity</source>
        <translation>Signalton bei Geschwindigkeit</translation>
    </message>
    <message id="IDS_MFDS_DECELTEST">
        <source>Decel Test</source>
        <translation>Verzögerungstest</translation>
    </message>
    <message id="IDS_MFDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Beschleunigungstest</translation>
    </message>
    <message id="IDS_MFDS_STARTSPEED">
        <source>Start Speed :</source>
        <translation>Startgeschwindigkeit :</translation>
    </message>
    <message id="IDS_MFDS_ENDSPEED">
        <source>End Speed :</source>
        <translation>Endgeschwindigkeit :</translation>
    </message>
    <message id="IDS_MFDS_DISTANCE">
        <source>Distance :</source>
        <translation>Entfernung :</translation>
    </message>
    <message id="IDS_MFDS_TESTN">
        <source>Test %1</source>
        <translation>Test %1</translation>
    </message>
    <message id="IDS_MFDS_NAME">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="IDS_MFDS_USETRIGGER">
        <source>Use Trigger</source>
        <translation>Auslöser verwenden</translation>
    </message>
    <message id="IDS_MFDS_4PARAMS">
        <source>4 Parameters</source>
        <translation>4 Parameter</translation>
    </message>
    <message id="IDS_MFDS_2PARAMS">
        <source>2 Parameters</source>
        <translation>2 Parameter</translation>
    </message>
    <message id="IDS_MFDS_CURRENTSELECTION">
        <source>Current Selection</source>
        <translation>Aktuelle Auswahl</translation>
    </message>
    <message id="IDS_MFDS_SETPARAMETER">
        <source>Set Parameter</source>
        <translation>Parameter wählen</translation>
    </message>
    <message id="IDS_MFDS_GENERALPARAMS">
        <source>GENERAL PARAMS</source>
        <translation>ALLGEMEINE PARAMETER</translation>
    </message>
    <message id="IDS_MFDS_ACCELPARAMS">
        <source>ACCEL PARAMS</source>
        <translation>BESCHLEUNIGUNGSPARAMETER</translation>
    </message>
    <message id="IDS_MFDS_BRAKEPARAMS">
        <source>BRAKE PARAMS</source>
        <translation>BREMSPARAMETER</translation>
    </message>
    <message id="IDS_MFDS_LAPPARAMS">
        <source>LAP PARAMS</source>
        <translation>RUNDENPARAMETER</translation>
    </message>
    <message id="IDS_MFDS_CANPARAMS">
        <source>CAN PARAMS</source>
        <translation>CAN-PARAMETER</translation>
    </message>
    <message id="IDS_FM_GRAPHDISABLED">
        <source>Graph Disabled</source>
        <translation>Grafik aus</translation>
    </message>
    <message id="IDS_FM_GRAPHENABLED">
        <source>Graph Enabled</source>
        <translation>Grafik ein</translation>
    </message>
    <message id="IDS_FM_LEFTHAND">
        <source>Left Hand</source>
        <translation>Linksläufig</translation>
    </message>
    <message id="IDS_FM_RIGHTHAND">
        <source>Right Hand</source>
        <translation>Rechtsläufig</translation>
    </message>
    <message id="IDS_FM_DIRECTION">
        <source>Display Direction</source>
        <translation>Anzeigerichtung</translation>
    </message>
    <message id="IDS_FM_TIMEBASE">
        <source>Time Base</source>
        <translation>Zeitbasis</translation>
    </message>
    <message id="IDS_FM_VELOCITYRANGE">
        <source>Velocity Range</source>
        <translation>Geschwindigkeitsbereich</translation>
    </message>
    <message id="IDS_FM_MODE">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="IDS_FM_SETUPMFD">
        <source>Setup Multifunction Display</source>
        <translation>Multifunktionsdisplay einstellen</translation>
    </message>
    <message id="IDS_VCI_IDENTIFIER">
        <source>Identifier (hex)</source>
        <translation>Kennung (hex)</translation>
    </message>
    <message id="IDS_VCI_STARTBIT">
        <source>Start bit</source>
        <translation>Startbit</translation>
    </message>
    <message id="IDS_VCI_LENGTH">
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message id="IDS_VCI_UNSIGNED">
        <source>Unsigned</source>
        <translation>Ohne Vorzeichen</translation>
    </message>
    <message id="IDS_VCI_SIGNED">
        <source>Signed</source>
        <translation>Mit Vorzeichen</translation>
    </message>
    <message id="IDS_VCI_PSEUDOSIGNED">
        <source>Pseudo Signed</source>
        <translation>Pseudo-Vorzeichen</translation>
    </message>
    <message id="IDS_VCI_FLOAT32">
        <source>32-bit float</source>
        <translation>32-Bit-Gleitkomma</translation>
    </message>
    <message id="IDS_VCI_FLOAT64">
        <source>64-bit float</source>
        <translation>64-Bit-Gleitkomma</translation>
    </message>
    <message id="IDS_VCI_BYTEORDER">
        <source>Byte Order</source>
        <translation>Bytereihenfolge</translation>
    </message>
    <message id="IDS_VCI_INTERNAL">
        <source>Internal VCI</source>
        <translation>Interne VCI</translation>
    </message>
    <message id="IDS_VCI_ID11">
        <source>11-bit Identifier</source>
        <translation>11-Bit-Kennung</translation>
    </message>
    <message id="IDS_VCI_ID29">
        <source>29-bit Identifier</source>
        <translation>29-Bit-Kennung</translation>
    </message>
    <message id="IDS_VCI_BYTEN">
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message id="IDS_VCI_FILTERVCI">
        <source>Corvantis VCI File</source>
        <translation>Corvantis-VCI-Datei</translation>
    </message>
    <message id="IDS_VCI_FILTERDBC">
        <source>CAN Database File</source>
        <translation>CAN-Datenbankdatei</translation>
    </message>
    <message id="IDS_VCI_OPENERROR">
        <source>Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message id="IDS_VCI_CHANGE">
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message id="IDS_VCI_DATABASE">
        <source>VCI Database</source>
        <translation>VCI-Datenbank</translation>
    </message>
    <message id="IDS_VCI_SELECTHINT">
        <source>Select Required Data by double clicking on it</source>
        <translation>Gewünschte Daten mit Doppelklick auswählen</translation>
    </message>
    <message id="IDS_MOD_FREQRANGE">
        <source>Frequency Range</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message id="IDS_MOD_RANGENOTE">
        <source>A new range takes effect only after the unit is power cycled</source>
        <translation>Ein neuer Bereich wirkt erst, nachdem das Gerät aus- und wieder eingeschaltet wurde</translation>
    </message>
    <message id="IDS_MOD_MODE">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="IDS_MOD_PPR">
        <source>Pulses per revolution</source>
        <translation>Impulse pro Umdrehung</translation>
    </message>
    <message id="IDS_MOD_COUNTERRESET">
        <source>Reset counter on brake trigger</source>
        <translation>Zähler bei Bremsauslöser zurücksetzen</translation>
    </message>
    <message id="IDS_MOD_WHEELDIAMETER">
        <source>Wheel diameter (mm)</source>
        <translation>Raddurchmesser (mm)</translation>
    </message>
    <message id="IDS_MOD_PULSESPERCC">
        <source>Pulses per cc</source>
        <translation>Impulse pro cm³</translation>
    </message>
    <message id="IDS_MOD_NOSOURCE">
        <source>No source</source>
        <translation>Keine Quelle</translation>
    </message>
    <message id="IDS_MOD_FIMCHANNEL4">
        <source>FIM channel 4</source>
        <translation>FIM-Kanal 4</translation>
    </message>
    <message id="IDS_MOD_SPEEDSOURCE">
        <source>Speed source</source>
        <translation>Geschwindigkeitsquelle</translation>
    </message>
    <message id="IDS_MOD_TYREWIDTH">
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message id="IDS_MOD_TYREHEIGHT">
        <source>Height (%)</source>
        <translation>Höhe (%)</translation>
    </message>
    <message id="IDS_MOD_RIM">
        <source>Rim (inches)</source>
        <translation>Felge (Zoll)</translation>
    </message>
    <message id="IDS_MOD_DEGC">
        <source>Degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message id="IDS_MOD_DEGF">
        <source>Degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message id="IDS_MOD_DEGK">
        <source>Degrees Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message id="IDS_MOD_USERDEFINED">
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="IDS_MOD_RPM">
        <source>RPM</source>
        <translation>U/min</translation>
    </message>
    <message id="IDS_MOD_SPEEDKMH">
        <source>Speed (Kmh)</source>
        <translation>Geschwindigkeit (km/h)</translation>
    </message>
    <message id="IDS_MOD_SPEEDMPH">
        <source>Speed(MPH)</source>
        <translation>Geschwindigkeit (mph)</translation>
    </message>
    <message id="IDS_MOD_PULSECOUNTER">
        <source>Pulse Counter</source>
        <translation>Impulszähler</translation>
    </message>
    <message id="IDS_MOD_LITRESPERHOUR">
        <source>Litres/hr</source>
        <translation>Liter/h</translation>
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
        <translation>Liter</translation>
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
        <translation>ZAVO-Einstellungen</translation>
    </message>
    <message id="IDS_SUM_MODULES">
        <source>Corvantis Modules</source>
        <translation>Corvantis-Module</translation>
    </message>
    <message id="IDS_SUM_FIRMWAREREVISION">
        <source>Firmware Revision</source>
        <translation>Firmware-Revision</translation>
    </message>
    <message id="IDS_SUM_SOFTWAREVERSION">
        <source>Software Version</source>
        <translation>Softwareversion</translation>
    </message>
    <message id="IDS_SUM_TINDRELSETUP">
        <source>Tindrel Set-Up</source>
        <translation>Tindrel-Einstellung</translation>
    </message>
    <message id="IDS_SUM_ZAVOSETUP">
        <source>ZAVO Set-Up</source>
        <translation>ZAVO-Einstellung</translation>
    </message>
    <message id="IDS_SUM_LIVEDATA">
        <source>Live Data</source>
        <translation>Live-Daten</translation>
    </message>
    <message id="IDS_SUM_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Echtzeitdiagramm</translation>
    </message>
    <message id="IDS_SUM_GRAPHMODULE">
        <source>Graph Module</source>
        <translation>Grafikmodul</translation>
    </message>
    <message id="IDS_SUM_OPERATINGSYSTEM">
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message id="IDS_SUM_PROCESSORTYPE">
        <source>Processor Type</source>
        <translation>Prozessortyp</translation>
    </message>
    <message id="IDS_SUM_PROCESSORSPEED">
        <source>Processor Speed (Approx)</source>
        <translation>Prozessortakt (ca.)</translation>
    </message>
    <message id="IDS_SUM_AVAILABLEMEMORY">
        <source>Available Memory</source>
        <translation>Verfügbarer Speicher</translation>
    </message>
    <message id="IDS_SUM_TOTALMEMORY">
        <source>Total Memory</source>
        <translation>Gesamtspeicher</translation>
    </message>
    <message id="IDS_SUM_COMPUTERDETAILS">
        <source>Computer Details</source>
        <translation>Computerdaten</translation>
    </message>
    <message id="IDS_NOTAVAILABLEYET">
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message id="IDS_SUM_CONFIG">
        <source>Config</source>
        <translation>Konfig</translation>
    </message>
    <message id="IDS_NOTEXTEDITOR">
        <source>No text editor was found to open %1. Set VISUAL or EDITOR to your editor, or choose a default application for text files.</source>
        <translation>Es wurde kein Texteditor zum Öffnen von %1 gefunden. Tragen Sie Ihren Editor in VISUAL oder EDITOR ein oder wählen Sie eine Standardanwendung für Textdateien.</translation>
    </message>
    <message id="IDS_NOTERMINAL">
        <source>No terminal emulator was found to run the text editor for %1. Install a terminal emulator, or choose a desktop application for text files.</source>
        <translation>Es wurde kein Terminalemulator gefunden, um den Texteditor für %1 auszuführen. Installieren Sie einen Terminalemulator oder wählen Sie eine Desktop-Anwendung für Textdateien.</translation>
    </message>
    <message id="IDS_NOPDFVIEWER">
        <source>No program could be started to show %1. Install a PDF viewer, or choose a default application for PDF files.</source>
        <translation>Es konnte kein Programm zum Anzeigen von %1 gestartet werden. Installieren Sie einen PDF-Betrachter oder wählen Sie eine Standardanwendung für PDF-Dateien.</translation>
    </message>
    <message id="IDS_ZR_RUNNUMBER">
        <source>Run %1</source>
        <translation>Lauf %1</translation>
    </message>
    <message id="IDS_ZR_YES">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="IDS_ZR_NO">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="IDS_FILEISFOLDER">
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message id="IDS_FILENOTREADABLE">
        <source>You are not allowed to read this file.</source>
        <translation>Sie dürfen diese Datei nicht lesen.</translation>
    </message>
    <message id="IDS_FILETOOLARGE">
        <source>The file is too large to be a file of this kind.</source>
        <translation>Die Datei ist zu groß für eine Datei dieser Art.</translation>
    </message>
    <message id="IDS_RZ_RESETF7">
        <source>Reset [F7]</source>
        <translation>Zurücksetzen [F7]</translation>
    </message>
    <message id="IDS_RZ_RESETDIRECTIONF8">
        <source>Reset direction [F8]</source>
        <translation>Richtung zurücksetzen [F8]</translation>
    </message>
    <message id="IDS_CMS_NOTSETTINGS">
        <source>It is not a module settings file: its first line gives no unit type and serial number.</source>
        <translation>Dies ist keine Moduleinstellungsdatei: ihre erste Zeile nennt weder Gerätetyp noch Seriennummer.</translation>
    </message>
</context>
</TS>
