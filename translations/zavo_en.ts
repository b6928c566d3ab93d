<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="IDS_PLOTMODULE_MISSING">
        <source>The graph module could not be loaded.</source>
        <translation>The graph module could not be loaded.</translation>
    </message>
    <message id="IDS_SPLIT">
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message id="IDS_BUTTONTEXTON">
        <source>Button Text ON</source>
        <translation>Button Text ON</translation>
    </message>
    <message id="IDS_BUTTONTEXTOFF">
        <source>Button Text OFF</source>
        <translation>Button Text OFF</translation>
    </message>
    <message id="IDS_FORMULAERROR">
        <source>Error in formula.</source>
        <translation>Error in formula.</translation>
    </message>
    <message id="IDS_SETTINGSDAMAGED">
        <source>The settings file was damaged and has been kept as %1. Default settings are used.</source>
        <translation>The settings file was damaged and has been kept as %1. Default settings are used.</translation>
    </message>
    <message id="IDS_CALC_CENTRELINEDEVIATION">
        <source>Calculating Centre Line Deviation</source>
        <translation>Calculating Centre Line Deviation</translation>
    </message>
    <message id="IDS_LINES_LOADED">
        <source>Lines Loaded :</source>
        <translation>Lines Loaded :</translation>
    </message>
    <message id="IDS_ABORT">
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message id="IDS_ABOUT">
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message id="IDS_ABOUT_CAPTION">
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message id="IDS_ABOUT_PROCESSOR">
        <source>Processor : %1</source>
        <translation>Processor : %1</translation>
    </message>
    <message id="IDS_ABOUT_CPUSPEED">
        <source>Processor Speed (Approx): %1</source>
        <translation>Processor Speed (Approx): %1</translation>
    </message>
    <message id="IDS_ABOUT_EMAIL">
        <source>email : %1</source>
        <translation>email : %1</translation>
    </message>
    <message id="IDS_ABOUT_WEBSITE">
        <source>website : %1</source>
        <translation>website : %1</translation>
    </message>
    <message id="IDS_ABOUT_CREDITS">
        <source>CREDITS</source>
        <translation>CREDITS</translation>
    </message>
    <message id="IDS_ABOUT_WRITTENBY">
        <source>Written by the Corvantis software team</source>
        <translation>Written by the Corvantis software team</translation>
    </message>
    <message id="IDS_APPENDTOMAIN">
        <source>Append file to Main</source>
        <translation>Append file to Main</translation>
    </message>
    <message id="IDS_ARRANGEWINDOWS">
        <source>Arrange Windows</source>
        <translation>Arrange Windows</translation>
    </message>
    <message id="IDS_AUTOSAVE">
        <source>AutoSave</source>
        <translation>AutoSave</translation>
    </message>
    <message id="IDS_BETARELEASE">
        <source>BETA RELEASE</source>
        <translation>BETA RELEASE</translation>
    </message>
    <message id="IDS_BINARYFILES">
        <source>Binary Files</source>
        <translation>Binary Files</translation>
    </message>
    <message id="IDS_BODYANGLECHANNELS">
        <source>Body Angle Channels</source>
        <translation>Body Angle Channels</translation>
    </message>
    <message id="IDS_CANNOTOPENFILE">
        <source>The file could not be opened: %1</source>
        <translation>The file could not be opened: %1</translation>
    </message>
    <message id="IDS_CANNOTOPENYET">
        <source>%1 cannot be opened: this part of the program is not available yet.</source>
        <translation>%1 cannot be opened: this part of the program is not available yet.</translation>
    </message>
    <message id="IDS_CIRCUITFILES">
        <source>Circuit files</source>
        <translation>Circuit files</translation>
    </message>
    <message id="IDS_CLEAR">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="IDS_COLDSTART">
        <source>ColdStart</source>
        <translation>ColdStart</translation>
    </message>
    <message id="IDS_CONFIG">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_CORVANTISDATAFILES">
        <source>Corvantis Data Files</source>
        <translation>Corvantis Data Files</translation>
    </message>
    <message id="IDS_CREATECHANNELS">
        <source>Create Channels</source>
        <translation>Create Channels</translation>
    </message>
    <message id="IDS_CURRENTFILE">
        <source>Current File:</source>
        <translation>Current File:</translation>
    </message>
    <message id="IDS_DATAFILES">
        <source>Data Files</source>
        <translation>Data Files</translation>
    </message>
    <message id="IDS_DEVIATIONSETUP">
        <source>Centre line deviation set-up</source>
        <translation>Centre line deviation set-up</translation>
    </message>
    <message id="IDS_ENGLISH">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="IDS_EXPORT">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="IDS_FEET">
        <source>Feet</source>
        <translation>Feet</translation>
    </message>
    <message id="IDS_FILE">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="IDS_QT_FOLDER">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="IDS_QT_DRIVE">
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message id="IDS_QT_SHORTCUT">
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message id="IDS_QT_UNKNOWN">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="IDS_FILEREPAIR">
        <source>File Repair</source>
        <translation>File Repair</translation>
    </message>
    <message id="IDS_FRENCH">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="IDS_GERMAN">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="IDS_GRAPH">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="IDS_HELP">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="IDS_IMPORTDATA">
        <source>Import Data</source>
        <translation>Import Data</translation>
    </message>
    <message id="IDS_INTERNETCONNECTION">
        <source>Internet Connection</source>
        <translation>Internet Connection</translation>
    </message>
    <message id="IDS_ITALIAN">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message id="IDS_KALMANFILTER">
        <source>Kalman Filter</source>
        <translation>Kalman Filter</translation>
    </message>
    <message id="IDS_KMH">
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message id="IDS_KNOTS">
        <source>knots</source>
        <translation>knots</translation>
    </message>
    <message id="IDS_KSLOAD_HINT">
        <source>Load 'ksn' file into all modules</source>
        <translation>Load 'ksn' file into all modules</translation>
    </message>
    <message id="IDS_LANGUAGE">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="IDS_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Lap Timing</translation>
    </message>
    <message id="IDS_LOAD">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="IDS_LOADALL">
        <source>Load All</source>
        <translation>Load All</translation>
    </message>
    <message id="IDS_LOADCIRCUITMAP">
        <source>Load Circuit Map</source>
        <translation>Load Circuit Map</translation>
    </message>
    <message id="IDS_LOADCOMPARE1">
        <source>Load Compare File 1</source>
        <translation>Load Compare File 1</translation>
    </message>
    <message id="IDS_LOADCOMPARE2">
        <source>Load Compare File 2</source>
        <translation>Load Compare File 2</translation>
    </message>
    <message id="IDS_LOADCOMPARE3">
        <source>Load Compare File 3</source>
        <translation>Load Compare File 3</translation>
    </message>
    <message id="IDS_LOADINGGRAPHMODULE">
        <source>Loading graph module</source>
        <translation>Loading graph module</translation>
    </message>
    <message id="IDS_LOADINGREPGEN">
        <source>Loading report generator</source>
        <translation>Loading report generator</translation>
    </message>
    <message id="IDS_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Memory Stores</translation>
    </message>
    <message id="IDS_METRES">
        <source>Metres</source>
        <translation>Metres</translation>
    </message>
    <message id="IDS_MPH">
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message id="IDS_NEWWINDOW">
        <source>New Window</source>
        <translation>New Window</translation>
    </message>
    <message id="IDS_NOCOMMS">
        <source>No serial data</source>
        <translation>No serial data</translation>
    </message>
    <message id="IDS_NOFILELOADED">
        <source>No file loaded</source>
        <translation>No file loaded</translation>
    </message>
    <message id="IDS_NOTAVAILABLE">
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message id="IDS_OPENINTEXTEDITOR">
        <source>Open In Text Editor</source>
        <translation>Open In Text Editor</translation>
    </message>
    <message id="IDS_OPTIONS">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="IDS_PCFILEMANAGER">
        <source>PC File Manager</source>
        <translation>PC File Manager</translation>
    </message>
    <message id="IDS_PDFFILES">
        <source>PDF Files</source>
        <translation>PDF Files</translation>
    </message>
    <message id="IDS_PELLARMONTMANUAL">
        <source>Pellarmont Manual</source>
        <translation>Pellarmont Manual</translation>
    </message>
    <message id="IDS_PLEASEWAIT">
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message id="IDS_RADIUSOFTURN">
        <source>Radius of Turn set-up</source>
        <translation>Radius of Turn set-up</translation>
    </message>
    <message id="IDS_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Real Time Plot</translation>
    </message>
    <message id="IDS_RELOAD_FILE">
        <source>Please reload file in order for changes to take effect</source>
        <translation>Please reload file in order for changes to take effect</translation>
    </message>
    <message id="IDS_REPORTGENERATOR">
        <source>Report Generator</source>
        <translation>Report Generator</translation>
    </message>
    <message id="IDS_RESTART">
        <source>You must now restart for your changes to take effect</source>
        <translation>You must now restart for your changes to take effect</translation>
    </message>
    <message id="IDS_RUNONFILELOAD">
        <source>Run on file load</source>
        <translation>Run on file load</translation>
    </message>
    <message id="IDS_RUNTIME">
        <source>Run Time (secs):</source>
        <translation>Run Time (secs):</translation>
    </message>
    <message id="IDS_SAVE">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="IDS_SAVECOMPARE1">
        <source>Save Compare Run 1</source>
        <translation>Save Compare Run 1</translation>
    </message>
    <message id="IDS_SAVECOMPARE2">
        <source>Save Compare Run 2</source>
        <translation>Save Compare Run 2</translation>
    </message>
    <message id="IDS_SAVECOMPARE3">
        <source>Save Compare Run 3</source>
        <translation>Save Compare Run 3</translation>
    </message>
    <message id="IDS_SELECTCOMPORT">
        <source>Please select a COM Port</source>
        <translation>Please select a COM Port</translation>
    </message>
    <message id="IDS_SHOWBUTTONTEXT">
        <source>Show Button Text</source>
        <translation>Show Button Text</translation>
    </message>
    <message id="IDS_SOFTWAREMANUAL">
        <source>Software Manual</source>
        <translation>Software Manual</translation>
    </message>
    <message id="IDS_SOURCE">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="IDS_SOURCECOLON">
        <source>Source :</source>
        <translation>Source :</translation>
    </message>
    <message id="IDS_SOURCEDETAIL">
        <source>Source Detail</source>
        <translation>Source Detail</translation>
    </message>
    <message id="IDS_SOURCENOTSWITCHED">
        <source>%1 was not opened because the live source could not be switched to file.</source>
        <translation>%1 was not opened because the live source could not be switched to file.</translation>
    </message>
    <message id="IDS_STARTFINISHSPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Start / Finish &amp;&amp; Splits</translation>
    </message>
    <message id="IDS_SUMMARY">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="IDS_TELEMETRYMODE">
        <source>Telemetry Mode</source>
        <translation>Telemetry Mode</translation>
    </message>
    <message id="IDS_TERMINAL">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="IDS_TOGOOGLEEARTH">
        <source>To Google Earth</source>
        <translation>To Google Earth</translation>
    </message>
    <message id="IDS_TOMAPPINGSOFTWARE">
        <source>To Mapping Software</source>
        <translation>To Mapping Software</translation>
    </message>
    <message id="IDS_TOOLS">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="IDS_TOTRACKVISION">
        <source>To TrackVision</source>
        <translation>To TrackVision</translation>
    </message>
    <message id="IDS_UNDQSETUP">
        <source>Tindrel Set-up</source>
        <translation>Tindrel Set-up</translation>
    </message>
    <message id="IDS_UNITS">
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message id="IDS_UNKNOWNFILEKIND">
        <source>%1 cannot be opened: the program does not know files of this kind.</source>
        <translation>%1 cannot be opened: the program does not know files of this kind.</translation>
    </message>
    <message id="IDS_WIDESCREEN">
        <source>WideScreen</source>
        <translation>WideScreen</translation>
    </message>
    <message id="IDS_ZAVOBINARYFILES">
        <source>ZAVO Teko Binary Files</source>
        <translation>ZAVO Teko Binary Files</translation>
    </message>
    <message id="IDS_ZAVODATAFILES">
        <source>ZAVO Data Files</source>
        <translation>ZAVO Data Files</translation>
    </message>
    <message id="IDS_ZAVOSETUP">
        <source>ZAVO Set-up</source>
        <translation>ZAVO Set-up</translation>
    </message>
    <message id="IDS_CANT_OPEN">
        <source>Can't open</source>
        <translation>Can't open</translation>
    </message>
    <message id="IDS_INVALID_FILE">
        <source>Invalid file type</source>
        <translation>Invalid file type</translation>
    </message>
    <message id="IDS_NODATAINFILE">
        <source>File contains no data</source>
        <translation>File contains no data</translation>
    </message>
    <message id="IDS_FILELOADABORT">
        <source>File load aborted</source>
        <translation>File load aborted</translation>
    </message>
    <message id="IDS_APPENDLOGRATEERROR">
        <source>Log Rate differs to loaded file, Do you wish to continue?</source>
        <translation>Log Rate differs to loaded file, Do you wish to continue?</translation>
    </message>
    <message id="IDS_LINE_ERROR">
        <source>Error in File Data Line</source>
        <translation>Error in File Data Line</translation>
    </message>
    <message id="IDS_SATSDROPOUTWARNING">
        <source>This file contains dropouts</source>
        <translation>This file contains dropouts</translation>
    </message>
    <message id="IDS_REPAIRWITHKALMAN">
        <source>Please use Kalman Filter to repair</source>
        <translation>Please use Kalman Filter to repair</translation>
    </message>
    <message id="IDS_USEFILEREPAIR">
        <source>Please use File Repair in the Tools menu</source>
        <translation>Please use File Repair in the Tools menu</translation>
    </message>
    <message id="IDS_BUFFEROVERFLOW">
        <source>ZAVO Buffer Overflow - Data is not complete and may contain gaps</source>
        <translation>ZAVO Buffer Overflow - Data is not complete and may contain gaps</translation>
    </message>
    <message id="IDS_LOGRATE_ERROR2">
        <source>Lograte Error</source>
        <translation>Lograte Error</translation>
    </message>
    <message id="IDS_ENTER_LOGRATE">
        <source>Please enter lograte (Hz) for file</source>
        <translation>Please enter lograte (Hz) for file</translation>
    </message>
    <message id="IDS_LOADING_INTO_MEMORY">
        <source>Loading file into memory</source>
        <translation>Loading file into memory</translation>
    </message>
    <message id="IDS_PREPARING">
        <source>Preparing</source>
        <translation>Preparing</translation>
    </message>
    <message id="IDS_LOADING">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="IDS_TIMELEFT">
        <source>Time Remaining</source>
        <translation>Time Remaining</translation>
    </message>
    <message id="IDS_SECONDS">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="IDS_CALC_TURNRADIUS">
        <source>Calculating Radius of Turn</source>
        <translation>Calculating Radius of Turn</translation>
    </message>
    <message id="IDS_CALC_RELHEIGHT">
        <source>Calculating Relative Height</source>
        <translation>Calculating Relative Height</translation>
    </message>
    <message id="IDS_FILEINFO">
        <source>File Information</source>
        <translation>File Information</translation>
    </message>
    <message id="IDS_FILENAME">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="IDS_FILEDIRECTORY">
        <source>File directory</source>
        <translation>File directory</translation>
    </message>
    <message id="IDS_FILESIZE">
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message id="IDS_KB">
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message id="IDS_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message id="IDS_REPORTRUNTIME">
        <source>Run Time</source>
        <translation>Run Time</translation>
    </message>
    <message id="IDS_TOTALCHANNELSLOADED">
        <source>Total number of channels loaded</source>
        <translation>Total number of channels loaded</translation>
    </message>
    <message id="IDS_CANCHANNELSLOADED">
        <source>Number of CAN Channels loaded</source>
        <translation>Number of CAN Channels loaded</translation>
    </message>
    <message id="IDS_LINESLOADED">
        <source>Number of data lines loaded</source>
        <translation>Number of data lines loaded</translation>
    </message>
    <message id="IDS_DROPOUT">
        <source>Number of dropouts</source>
        <translation>Number of dropouts</translation>
    </message>
    <message id="IDS_TIMEERROR">
        <source>Number of lines not logged at sample rate</source>
        <translation>Number of lines not logged at sample rate</translation>
    </message>
    <message id="IDS_TIMEGAPS">
        <source>Gaps in time</source>
        <translation>Gaps in time</translation>
    </message>
    <message id="IDS_CLOCKRESTARTS">
        <source>Times the clock was set back</source>
        <translation>Times the clock was set back</translation>
    </message>
    <message id="IDS_BADLINES">
        <source>Number of lines not loaded due to errors</source>
        <translation>Number of lines not loaded due to errors</translation>
    </message>
    <message id="IDS_BUFFER_OVERFLOW">
        <source>Number of buffer overflow occurrences</source>
        <translation>Number of buffer overflow occurrences</translation>
    </message>
    <message id="IDS_RUNCOUNT">
        <source>Number of separate runs</source>
        <translation>Number of separate runs</translation>
    </message>
    <message id="IDS_FILEERROR">
        <source>File Errors</source>
        <translation>File Errors</translation>
    </message>
    <message id="IDS_TOOMANYERRORS">
        <source>There are over 100 errors in this file - only listing first 100</source>
        <translation>There are over 100 errors in this file - only listing first 100</translation>
    </message>
    <message id="IDS_INFORMATION">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="IDS_FILESUMMARY">
        <source>File Summary</source>
        <translation>File Summary</translation>
    </message>
    <message id="IDS_PRINTREPORT">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="IDS_CLOSEREPORT">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>No response from ZAVO</translation>
    </message>
    <message id="IDS_TDLNORESPONSE">
        <source>No response from Tindrel</source>
        <translation>No response from Tindrel</translation>
    </message>
    <message id="IDS_CHECKSUM_ERROR">
        <source>Checksum Error</source>
        <translation>Checksum Error</translation>
    </message>
    <message id="IDS_ERROR">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="IDS_RESPONSE_LENGTH_ERR">
        <source>Error - Incorrect response length</source>
        <translation>Error - Incorrect response length</translation>
    </message>
    <message id="IDS_INCORRECT_RESPONSE">
        <source>Incorrect response from ZAVO</source>
        <translation>Incorrect response from ZAVO</translation>
    </message>
    <message id="IDS_TDLINCORRECT_RESPONSE">
        <source>Incorrect response from Tindrel</source>
        <translation>Incorrect response from Tindrel</translation>
    </message>
    <message id="IDS_LOCKED">
        <source>Error - Unit Locked!</source>
        <translation>Error - Unit Locked!</translation>
    </message>
    <message id="IDS_UNLOCKFAIL">
        <source>Unlock failure</source>
        <translation>Unlock failure</translation>
    </message>
    <message id="IDS_QUIET_FAIL">
        <source>Quiet command failed</source>
        <translation>Quiet command failed</translation>
    </message>
    <message id="IDS_REMOVE_CF">
        <source>If using Compact Flash please remove and try again</source>
        <translation>If using Compact Flash please remove and try again</translation>
    </message>
    <message id="IDS_NOISE_FAIL">
        <source>Noise command failed</source>
        <translation>Noise command failed</translation>
    </message>
    <message id="IDS_POWERCYCLE">
        <source>Please power cycle unit after leaving set-up</source>
        <translation>Please power cycle unit after leaving set-up</translation>
    </message>
    <message id="IDS_NOSERIAL">
        <source>Unable to read serial number</source>
        <translation>Unable to read serial number</translation>
    </message>
    <message id="IDS_RAMTEST">
        <source>Performing RAM Test</source>
        <translation>Performing RAM Test</translation>
    </message>
    <message id="IDS_REMOVECF">
        <source>Please remove compact flash card</source>
        <translation>Please remove compact flash card</translation>
    </message>
    <message id="IDS_INSERTCF">
        <source>Please insert compact flash card</source>
        <translation>Please insert compact flash card</translation>
    </message>
    <message id="IDS_RTCSET">
        <source>ZAVO time and date set</source>
        <translation>ZAVO time and date set</translation>
    </message>
    <message id="IDS_TDLBOX_RTCSET">
        <source>Tindrel time and date set</source>
        <translation>Tindrel time and date set</translation>
    </message>
    <message id="IDS_SCANCAN_FAIL">
        <source>An error occurred whilst scanning for Corvantis modules</source>
        <translation>An error occurred whilst scanning for Corvantis modules</translation>
    </message>
    <message id="IDS_REINITCAN_ERR">
        <source>An error occurred whilst reinitialising CAN</source>
        <translation>An error occurred whilst reinitialising CAN</translation>
    </message>
    <message id="IDS_SPEEDSENSOR">
        <source>Speed Sensor detected</source>
        <translation>Speed Sensor detected</translation>
    </message>
    <message id="IDS_COMMSOK">
        <source>Serial data OK</source>
        <translation>Serial data OK</translation>
    </message>
    <message id="IDS_COMBUFFULL">
        <source>COMM Buffer full</source>
        <translation>COMM Buffer full</translation>
    </message>
    <message id="IDS_UNABLETOOPENCOMPORT">
        <source>Unable to open COM port</source>
        <translation>Unable to open COM port</translation>
    </message>
    <message id="IDS_COMPORT">
        <source>COM Port</source>
        <translation>COM Port</translation>
    </message>
    <message id="IDS_OTHERPORT">
        <source>Other port...</source>
        <translation>Other port...</translation>
    </message>
    <message id="IDS_DEVICEPATH">
        <source>Device path of the port:</source>
        <translation>Device path of the port:</translation>
    </message>
    <message id="IDS_CONNECTED">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="IDS_NOTCONNECTED">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="IDS_CLIENTERROR">
        <source>An error has occurred.  Ensure the ZAVO server software is running</source>
        <translation>An error has occurred.  Ensure the ZAVO server software is running</translation>
    </message>
    <message id="IDS_SERVERERROR">
        <source>An error has occurred.  Ensure the ZAVO client software is active</source>
        <translation>An error has occurred.  Ensure the ZAVO client software is active</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TITLE">
        <source>Warning COM Buffer full</source>
        <translation>Warning COM Buffer full</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TEXT">
        <source>The COM port buffer is full.

To ensure no data is lost please close 
any live data windows and all other applications</source>
        <translation>The COM port buffer is full.

To ensure no data is lost please close 
any live data windows and all other applications</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_DONTSHOW">
        <source>Dont Show this warning again this session</source>
        <translation>Dont Show this warning again this session</translation>
    </message>
    <message id="IDS_CANTCREATE">
        <source>Unable to create</source>
        <translation>Unable to create</translation>
    </message>
    <message id="IDS_DEGREES">
        <source>Degrees</source>
        <translation>Degrees</translation>
    </message>
    <message id="IDS_INVALIDFILE">
        <source>An error occurred whilst loading split information, the file is invalid</source>
        <translation>An error occurred whilst loading split information, the file is invalid</translation>
    </message>
    <message id="IDS_REPLACEQUERY">
        <source>Do you want to replace it?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message id="IDS_SAVEFAILED">
        <source>The file could not be saved; the file already there is unchanged:</source>
        <translation>The file could not be saved; the file already there is unchanged:</translation>
    </message>
    <message id="IDS_UNKNOWNFILETYPE">
        <source>Unknown file type</source>
        <translation>Unknown file type</translation>
    </message>
    <message id="IDS_TRACKS">
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message id="IDS_SPLITS">
        <source>Splits</source>
        <translation>Splits</translation>
    </message>
    <message id="IDS_START">
        <source>Start / Finish</source>
        <translation>Start / Finish</translation>
    </message>
    <message id="IDS_FINISH">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="IDS_BRAKE">
        <source>Brake Trigger</source>
        <translation>Brake Trigger</translation>
    </message>
    <message id="IDS_MAINRUNEXCEEDSKMLSIZE">
        <source>Main run file size exceeds maximum KML file size</source>
        <translation>Main run file size exceeds maximum KML file size</translation>
    </message>
    <message id="IDS_AUTOSUBSAMPLE">
        <source>Automatically subsampling file</source>
        <translation>Automatically subsampling file</translation>
    </message>
    <message id="IDS_COMPARERUNEXCEEDSKMLSIZE">
        <source>Compare run</source>
        <translation>Compare run</translation>
    </message>
    <message id="IDS_EXCEEDSKMLSIZE">
        <source>file size exceeds maximum KML file size</source>
        <translation>file size exceeds maximum KML file size</translation>
    </message>
    <message id="IDS_INCORRECTFILEFORMAT">
        <source>Incorrect file format</source>
        <translation>Incorrect file format</translation>
    </message>
    <message id="IDS_XOFFSET">
        <source>Enter X (Latitude) offset</source>
        <translation>Enter X (Latitude) offset</translation>
    </message>
    <message id="IDS_YOFFSET">
        <source>Enter Y (Longitude) offset</source>
        <translation>Enter Y (Longitude) offset</translation>
    </message>
    <message id="IDS_OFFSET">
        <source>Enter offset in</source>
        <translation>Enter offset in</translation>
    </message>
    <message id="IDS_EXPORTINGDATA">
        <source>Exporting Data</source>
        <translation>Exporting Data</translation>
    </message>
    <message id="IDS_SELECTITEMSTOEXPORT">
        <source>Select items to export</source>
        <translation>Select items to export</translation>
    </message>
    <message id="IDS_GOOGLEEARTHKML">
        <source>Google Earth KML</source>
        <translation>Google Earth KML</translation>
    </message>
    <message id="IDS_SELECTEXPORTRATE">
        <source>Select Export Rate</source>
        <translation>Select Export Rate</translation>
    </message>
    <message id="IDS_EVERYTRIGGER">
        <source>Every trigger event</source>
        <translation>Every trigger event</translation>
    </message>
    <message id="IDS_EVERY1MIN">
        <source>Every 1 minute</source>
        <translation>Every 1 minute</translation>
    </message>
    <message id="IDS_EVERY10SECS">
        <source>Every 10 seconds</source>
        <translation>Every 10 seconds</translation>
    </message>
    <message id="IDS_EVERY5SECS">
        <source>Every 5 seconds</source>
        <translation>Every 5 seconds</translation>
    </message>
    <message id="IDS_EVERY1SEC">
        <source>Every 1 second</source>
        <translation>Every 1 second</translation>
    </message>
    <message id="IDS_EVERY5Hz">
        <source>Every 5 Hz</source>
        <translation>Every 5 Hz</translation>
    </message>
    <message id="IDS_EVERY20Hz">
        <source>Every 20 Hz</source>
        <translation>Every 20 Hz</translation>
    </message>
    <message id="IDS_EVERY100Hz">
        <source>Every 100 Hz</source>
        <translation>Every 100 Hz</translation>
    </message>
    <message id="IDS_TEXTDOCUMENT">
        <source>Text Document</source>
        <translation>Text Document</translation>
    </message>
    <message id="IDS_NORUNDATA">
        <source>Selected run contains no data - aborting file save</source>
        <translation>Selected run contains no data - aborting file save</translation>
    </message>
    <message id="IDS_FILEEXISTS">
        <source>already exists</source>
        <translation>already exists</translation>
    </message>
    <message id="IDS_QUITLOAD">
        <source>Cancel file save?</source>
        <translation>Cancel file save?</translation>
    </message>
    <message id="IDS_LINES_SAVED">
        <source>Lines Saved :</source>
        <translation>Lines Saved :</translation>
    </message>
    <message id="IDS_COMMADELIMITED">
        <source>Comma delimited</source>
        <translation>Comma delimited</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDS_SAVING">
        <source>Saving</source>
        <translation>Saving</translation>
    </message>
    <message id="IDS_MEASURED">
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message id="IDS_PREKALMAN">
        <source>Pre-Kalman Filter</source>
        <translation>Pre-Kalman Filter</translation>
    </message>
    <message id="IDS_CALCULATED">
        <source>Calculated</source>
        <translation>Calculated</translation>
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
        <translation>Comments</translation>
    </message>
    <message id="IDS_SAVE_SATS">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_SAVE_TIME">
        <source>GPS UTC Time</source>
        <translation>GPS UTC Time</translation>
    </message>
    <message id="IDS_SAVE_LAT">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDS_SAVE_LONG">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDS_SAVE_VEL">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_SAVE_HEAD">
        <source>Heading</source>
        <translation>Heading</translation>
    </message>
    <message id="IDS_SAVE_HEIGHT">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="IDS_SAVE_ZVEL">
        <source>Vertical Velocity</source>
        <translation>Vertical Velocity</translation>
    </message>
    <message id="IDS_SAVE_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Speed Quality</translation>
    </message>
    <message id="IDS_SAVE_EVENT1">
        <source>Trigger Event Time</source>
        <translation>Trigger Event Time</translation>
    </message>
    <message id="IDS_SAVE_GPSLONGACC">
        <source>GPS Longacc</source>
        <translation>GPS Longacc</translation>
    </message>
    <message id="IDS_SAVE_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>GPS Latacc</translation>
    </message>
    <message id="IDS_SAVE_GLONASSSATS">
        <source>Glonass Sats</source>
        <translation>Glonass Sats</translation>
    </message>
    <message id="IDS_SAVE_GPSSATS">
        <source>GPS Sats</source>
        <translation>GPS Sats</translation>
    </message>
    <message id="IDS_SAVE_YAW">
        <source>Yaw Rate</source>
        <translation>Yaw Rate</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW">
        <source>Latacc From Yaw</source>
        <translation>Latacc From Yaw</translation>
    </message>
    <message id="IDS_SAVE_YAW2">
        <source>Yaw Rate 2</source>
        <translation>Yaw Rate 2</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW2">
        <source>Latacc From Yaw 2</source>
        <translation>Latacc From Yaw 2</translation>
    </message>
    <message id="IDS_SAVE_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Vertical Speed</translation>
    </message>
    <message id="IDS_SAVE_PITCH">
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message id="IDS_SAVE_ROLL">
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message id="IDS_SAVE_YAWANGLE">
        <source>Yaw</source>
        <translation>Yaw</translation>
    </message>
    <message id="IDS_SAVE_DIST">
        <source>Distance Travelled</source>
        <translation>Distance Travelled</translation>
    </message>
    <message id="IDS_SAVE_GPSDIST">
        <source>GPS Distance</source>
        <translation>GPS Distance</translation>
    </message>
    <message id="IDS_SAVE_INCTIME">
        <source>Incremental Time</source>
        <translation>Incremental Time</translation>
    </message>
    <message id="IDS_SAVE_XY">
        <source>(x, y) in metres</source>
        <translation>(x, y) in metres</translation>
    </message>
    <message id="IDS_XYFEET">
        <source>(x, y) in feet</source>
        <translation>(x, y) in feet</translation>
    </message>
    <message id="IDS_SAVE_LONGG">
        <source>Longitudinal g</source>
        <translation>Longitudinal g</translation>
    </message>
    <message id="IDS_SAVE_LATG">
        <source>Lateral g</source>
        <translation>Lateral g</translation>
    </message>
    <message id="IDS_SAVE_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Relative Height</translation>
    </message>
    <message id="IDS_SAVE_ABSHEAD">
        <source>Absolute Heading</source>
        <translation>Absolute Heading</translation>
    </message>
    <message id="IDS_SAVE_SLIP">
        <source>Slip Angle</source>
        <translation>Slip Angle</translation>
    </message>
    <message id="IDS_SAVE_TURNRADIUS">
        <source>Radius Of Turn</source>
        <translation>Radius Of Turn</translation>
    </message>
    <message id="IDS_SAVE_CLD">
        <source>Centre Line Deviation</source>
        <translation>Centre Line Deviation</translation>
    </message>
    <message id="IDS_SAVE_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Solution Type</translation>
    </message>
    <message id="IDS_SAVE_VIDEODATA">
        <source>Video Data</source>
        <translation>Video Data</translation>
    </message>
    <message id="IDS_SAVE_FILEINDEX">
        <source>File Index</source>
        <translation>File Index</translation>
    </message>
    <message id="IDS_SAVE_SYNCTIME">
        <source>Sync Time</source>
        <translation>Sync Time</translation>
    </message>
    <message id="IDS_MINUTE">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="IDS_MINUTES">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="IDS_CURSOR">
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message id="IDS_SPEED">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_DISTANCE">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="IDS_TIME">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="IDS_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Lateral Acceleration</translation>
    </message>
    <message id="IDS_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Longitudinal Acceleration</translation>
    </message>
    <message id="IDS_HEADING">
        <source>Heading</source>
        <translation>Heading</translation>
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
        <translation>Height</translation>
    </message>
    <message id="IDS_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Relative Height</translation>
    </message>
    <message id="IDS_ZVEL">
        <source>Vertical Speed</source>
        <translation>Vertical Speed</translation>
    </message>
    <message id="IDS_SATS">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Glonass Satellites</translation>
    </message>
    <message id="IDS_GPSSATS">
        <source>GPS Satellites</source>
        <translation>GPS Satellites</translation>
    </message>
    <message id="IDS_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Yaw Rate</translation>
    </message>
    <message id="IDS_YAWLATACC">
        <source>Lat Acc From Yaw Rate</source>
        <translation>Lat Acc From Yaw Rate</translation>
    </message>
    <message id="IDS_LATITUDE">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDS_LONGITUDE">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDS_BRAKETRIGGER">
        <source>Brake Trigger</source>
        <translation>Brake Trigger</translation>
    </message>
    <message id="IDS_UTCTIME">
        <source>UTC Time</source>
        <translation>UTC Time</translation>
    </message>
    <message id="IDS_TURNRADIUS">
        <source>Radius of Turn</source>
        <translation>Radius of Turn</translation>
    </message>
    <message id="IDS_DRIFTANGLE">
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message id="IDS_SLIPANGLE">
        <source>Slip Angle</source>
        <translation>Slip Angle</translation>
    </message>
    <message id="IDS_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Speed Quality</translation>
    </message>
    <message id="IDS_CENTRELINEDEVIATION">
        <source>Centre line deviation</source>
        <translation>Centre line deviation</translation>
    </message>
    <message id="IDS_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Solution Type</translation>
    </message>
    <message id="IDS_NUMBEROF">
        <source>Number of</source>
        <translation>Number of</translation>
    </message>
    <message id="IDS_DEGPERSEC">
        <source>Degrees per Second</source>
        <translation>Degrees per Second</translation>
    </message>
    <message id="IDS_ONOFF">
        <source>ON/OFF</source>
        <translation>ON/OFF</translation>
    </message>
    <message id="IDS_GRAPHCHARTCAPTION">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="IDS_GRAPHGRIDCAPTION">
        <source>Graph : Data</source>
        <translation>Graph : Data</translation>
    </message>
    <message id="IDS_CIRCUITCAPTION">
        <source>Graph : Map</source>
        <translation>Graph : Map</translation>
    </message>
    <message id="IDS_RUN">
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message id="IDS_SPEEDVTIME">
        <source>Speed Against Time</source>
        <translation>Speed Against Time</translation>
    </message>
    <message id="IDS_SPEEDVDIST">
        <source>Speed Against Distance</source>
        <translation>Speed Against Distance</translation>
    </message>
    <message id="IDS_DISTVTIME">
        <source>Distance Against Time</source>
        <translation>Distance Against Time</translation>
    </message>
    <message id="IDS_CLOSEGRAPH">
        <source>Close Graph</source>
        <translation>Close Graph</translation>
    </message>
    <message id="IDS_SHOWSELECTED">
        <source>Show Selected Channels Only</source>
        <translation>Show Selected Channels Only</translation>
    </message>
    <message id="IDS_REMOVECOMP1">
        <source>Remove Compare Run 1</source>
        <translation>Remove Compare Run 1</translation>
    </message>
    <message id="IDS_REMOVECOMP2">
        <source>Remove Compare Run 2</source>
        <translation>Remove Compare Run 2</translation>
    </message>
    <message id="IDS_REMOVECOMP3">
        <source>Remove Compare Run 3</source>
        <translation>Remove Compare Run 3</translation>
    </message>
    <message id="IDS_REMOVECIRCUIT">
        <source>Remove Circuit Map</source>
        <translation>Remove Circuit Map</translation>
    </message>
    <message id="IDS_CHARTWINDOW">
        <source>Chart Window</source>
        <translation>Chart Window</translation>
    </message>
    <message id="IDS_GRIDWINDOW">
        <source>Data Window</source>
        <translation>Data Window</translation>
    </message>
    <message id="IDS_CIRCUITWINDOW">
        <source>Map Window</source>
        <translation>Map Window</translation>
    </message>
    <message id="IDS_INDEX">
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message id="IDS_ZAVOSPLITFILES">
        <source>ZAVO Split Files</source>
        <translation>ZAVO Split Files</translation>
    </message>
    <message id="IDS_SPLITFILES">
        <source>Split Files</source>
        <translation>Split Files</translation>
    </message>
    <message id="IDS_KESTRANESPLITFILES">
        <source>Kestrane Split Files</source>
        <translation>Kestrane Split Files</translation>
    </message>
    <message id="IDS_CORVANTISSPLITFILES">
        <source>Corvantis Split Files</source>
        <translation>Corvantis Split Files</translation>
    </message>
    <message id="IDS_STARTFINISHFILES">
        <source>Start/finish and splits files</source>
        <translation>Start/finish and splits files</translation>
    </message>
    <message id="IDS_GATEWIDTH">
        <source>Gate Width</source>
        <translation>Gate Width</translation>
    </message>
    <message id="IDS_SETMAXSPLITS">
        <source>Set maximum number of splits</source>
        <translation>Set maximum number of splits</translation>
    </message>
    <message id="IDS_DGPSDISABLEOK">
        <source>DGPS disabled sucessfully</source>
        <translation>DGPS disabled sucessfully</translation>
    </message>
    <message id="IDS_DGPSDISABLEERR">
        <source>Error disabling DGPS</source>
        <translation>Error disabling DGPS</translation>
    </message>
    <message id="IDS_DGPSENABLEOK">
        <source>DGPS enabled sucessfully</source>
        <translation>DGPS enabled sucessfully</translation>
    </message>
    <message id="IDS_DGPSENABLEERR">
        <source>Error enabling DGPS</source>
        <translation>Error enabling DGPS</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEOK">
        <source>Basestation corrections enabled correctly</source>
        <translation>Basestation corrections enabled correctly</translation>
    </message>
    <message id="IDS_BASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this ZAVO</source>
        <translation>RTK (20cm) DPGS not available on this ZAVO</translation>
    </message>
    <message id="IDS_TDLBASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this Tindrel</source>
        <translation>RTK (20cm) DPGS not available on this Tindrel</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEERR">
        <source>An error occurred whilst trying to enable Basestation corrections</source>
        <translation>An error occurred whilst trying to enable Basestation corrections</translation>
    </message>
    <message id="IDS_DISABLEKALMANOK">
        <source>Kalman filter turned OFF sucessfully</source>
        <translation>Kalman filter turned OFF sucessfully</translation>
    </message>
    <message id="IDS_DISABLEKALMANERR">
        <source>Error turning Kalman filter OFF</source>
        <translation>Error turning Kalman filter OFF</translation>
    </message>
    <message id="IDS_ENABLEKALMANOK">
        <source>Kalman filter turned ON sucessfully</source>
        <translation>Kalman filter turned ON sucessfully</translation>
    </message>
    <message id="IDS_ENABLEKALMANERR">
        <source>Error turning Kalman filter ON</source>
        <translation>Error turning Kalman filter ON</translation>
    </message>
    <message id="IDS_SMIWRITEERR">
        <source>An error occurred whilst writing the GPS Optimisation value</source>
        <translation>An error occurred whilst writing the GPS Optimisation value</translation>
    </message>
    <message id="IDS_SMIREADERR">
        <source>An error occurred whilst reading the GPS Optimisation value</source>
        <translation>An error occurred whilst reading the GPS Optimisation value</translation>
    </message>
    <message id="IDS_GPSTEXTTOOLONG">
        <source>The text for the GPS receiver is longer than 255 characters</source>
        <translation>The text for the GPS receiver is longer than 255 characters</translation>
    </message>
    <message id="IDS_LOGRATEERROR">
        <source>File does not contain a valid sample rate, please reload file</source>
        <translation>File does not contain a valid sample rate, please reload file</translation>
    </message>
    <message id="IDS_STANDARD_CHANNEL_MISSING">
        <source>The following required channels are missing from this file</source>
        <translation>The following required channels are missing from this file</translation>
    </message>
    <message id="IDS_OUTOFMEMORY">
        <source>Not enough memory for this operation. The run has not been changed.</source>
        <translation>Not enough memory for this operation. The run has not been changed.</translation>
    </message>
    <message id="IDS_KALMAN_NODIRECTION">
        <source>Tick Forwards, Backwards or both to run the filter.</source>
        <translation>Tick Forwards, Backwards or both to run the filter.</translation>
    </message>
    <message id="IDS_NOINERTIALDATA">
        <source>No inertial data so aborting body angle channel creation.</source>
        <translation>No inertial data so aborting body angle channel creation.</translation>
    </message>
    <message id="IDS_NOCHANNELSAVAILABLE">
        <source>No Spare Channels Available</source>
        <translation>No Spare Channels Available</translation>
    </message>
    <message id="IDS_FORMULA1ERROR">
        <source>Error in formula</source>
        <translation>Error in formula</translation>
    </message>
    <message id="IDS_INVALIDPOINT">
        <source>Cursor outside of valid data range</source>
        <translation>Cursor outside of valid data range</translation>
    </message>
    <message id="IDS_DOWNSAMPLE100">
        <source>Do you want to down sample to 20Hz ?</source>
        <translation>Do you want to down sample to 20Hz ?</translation>
    </message>
    <message id="IDS_INTERPOLATE">
        <source>Do you want to interpolate to 100Hz ?</source>
        <translation>Do you want to interpolate to 100Hz ?</translation>
    </message>
    <message id="IDS_DOWNSAMPLE5">
        <source>Do you want to down sample to 5Hz ?</source>
        <translation>Do you want to down sample to 5Hz ?</translation>
    </message>
    <message id="IDS_MAXX_INVALID">
        <source>Value entered for X - Axis maximum is not valid</source>
        <translation>Value entered for X - Axis maximum is not valid</translation>
    </message>
    <message id="IDS_MINX_INVALID">
        <source>Value entered for X - Axis minimum is not valid</source>
        <translation>Value entered for X - Axis minimum is not valid</translation>
    </message>
    <message id="IDS_MAXMINX">
        <source>X - Axis maximum must be greater than X - Axis minimum</source>
        <translation>X - Axis maximum must be greater than X - Axis minimum</translation>
    </message>
    <message id="IDS_MAXY_INVALID">
        <source>Value entered for Y - Axis maximum is not valid</source>
        <translation>Value entered for Y - Axis maximum is not valid</translation>
    </message>
    <message id="IDS_MINY_INVALID">
        <source>Value entered for Y - Axis minimum is not valid</source>
        <translation>Value entered for Y - Axis minimum is not valid</translation>
    </message>
    <message id="IDS_MAXMINY">
        <source>Y - Axis maximum must be greater than Y - Axis minimum</source>
        <translation>Y - Axis maximum must be greater than Y - Axis minimum</translation>
    </message>
    <message id="IDS_INVALID_CHAR">
        <source>Formula name cannot contain [ or ]</source>
        <translation>Formula name cannot contain [ or ]</translation>
    </message>
    <message id="IDS_NOTSAVED">
        <source>Formula not saved</source>
        <translation>Formula not saved</translation>
    </message>
    <message id="IDS_VISIBLE">
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message id="IDS_NAME">
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message id="IDS_SMOOTH">
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
    <message id="IDS_AXIS">
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message id="IDS_AXISTITLE">
        <source>Axis Title</source>
        <translation>Axis Title</translation>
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
        <translation>AutoScale</translation>
    </message>
    <message id="IDS_SYMETRICAL">
        <source>Symetrical</source>
        <translation>Symetrical</translation>
    </message>
    <message id="IDS_POSITION">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="IDS_LEFT">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="IDS_RIGHT">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="IDS_CHANNELSETUP">
        <source>Channel Set-Up</source>
        <translation>Channel Set-Up</translation>
    </message>
    <message id="IDS_AXISSETUP">
        <source>Axis Set-Up</source>
        <translation>Axis Set-Up</translation>
    </message>
    <message id="IDS_SPEEDFILTER">
        <source>Speed Filter</source>
        <translation>Speed Filter</translation>
    </message>
    <message id="IDS_POSITIONFILTER">
        <source>Position Filter</source>
        <translation>Position Filter</translation>
    </message>
    <message id="IDS_FORWARDS">
        <source>Forwards</source>
        <translation>Forwards</translation>
    </message>
    <message id="IDS_BACKWARDS">
        <source>Backwards</source>
        <translation>Backwards</translation>
    </message>
    <message id="IDS_FILESTATISTICS">
        <source>File Statistics</source>
        <translation>File Statistics</translation>
    </message>
    <message id="IDS_REPAIR_ITEM">
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message id="IDS_RUNFILTER">
        <source>Run Filter</source>
        <translation>Run Filter</translation>
    </message>
    <message id="IDS_CLOSEKALMAN">
        <source>Close Kalman Filter</source>
        <translation>Close Kalman Filter</translation>
    </message>
    <message id="IDS_LINES">
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message id="IDS_KALMAN_RUNNING">
        <source>Kalman Processing</source>
        <translation>Kalman Processing</translation>
    </message>
    <message id="IDS_LINES_FILTERED">
        <source>Lines Filtered :</source>
        <translation>Lines Filtered :</translation>
    </message>
    <message id="IDS_KALMANSTOPPED">
        <source>The Kalman filter was stopped before the end; the run is unchanged.</source>
        <translation>The Kalman filter was stopped before the end; the run is unchanged.</translation>
    </message>
    <message id="IDS_DROPOUTS_WARNING">
        <source>This file contains dropouts, it is best to run Repair first</source>
        <translation>This file contains dropouts, it is best to run Repair first</translation>
    </message>
    <message id="IDS_REPAIRFIRST">
        <source>Do you wish to continue without repairing the file ?</source>
        <translation>Do you wish to continue without repairing the file ?</translation>
    </message>
    <message id="IDS_REPAIR_GAPSLEFT">
        <source>Repair did not fill these gaps:</source>
        <translation>Repair did not fill these gaps:</translation>
    </message>
    <message id="IDS_REPAIR_GAPLEFT">
        <source>A gap of %1 s after %2 s of the run: %3.</source>
        <translation>A gap of %1 s after %2 s of the run: %3.</translation>
    </message>
    <message id="IDS_REPAIR_GAPATSTART">
        <source>the run starts less than %1 s before it</source>
        <translation>the run starts less than %1 s before it</translation>
    </message>
    <message id="IDS_REPAIR_GAPNOTMOVING">
        <source>the vehicle was not moving above %1 %2 in the %3 s before it</source>
        <translation>the vehicle was not moving above %1 %2 in the %3 s before it</translation>
    </message>
    <message id="IDS_REPAIR_GAPSMORE">
        <source>... and %1 more.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message id="IDS_VELOCITY">
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message id="IDS_SCAN">
        <source>Scanning File</source>
        <translation>Scanning File</translation>
    </message>
    <message id="IDS_REPAIR">
        <source>Repairing File</source>
        <translation>Repairing File</translation>
    </message>
    <message id="IDS_INVERTERROR">
        <source>Error in inverting B</source>
        <translation>Error in inverting B</translation>
    </message>
    <message id="IDS_SINGULARSAMPLES">
        <source>%1 samples kept their prediction.</source>
        <translation>%1 samples kept their prediction.</translation>
    </message>
    <message id="IDS_REQUIREDCHANNELS">
        <source>"X_Accel" and/or "Y_Accel" and/or "YawRate" must be logged from a YAW42 or IMU41.</source>
        <translation>"X_Accel" and/or "Y_Accel" and/or "YawRate" must be logged from a YAW42 or IMU41.</translation>
    </message>
    <message id="IDS_CALCROLLPITCH">
        <source>Calculating Roll &amp; Pitch</source>
        <translation>Calculating Roll &amp; Pitch</translation>
    </message>
    <message id="IDS_MATHSCHANNEL">
        <source>Maths Channel</source>
        <translation>Maths Channel</translation>
    </message>
    <message id="IDS_GENERATENEWCHANNEL">
        <source>Generate New Channel</source>
        <translation>Generate New Channel</translation>
    </message>
    <message id="IDS_FORMULATAB">
        <source>Formula %1</source>
        <translation>Formula %1</translation>
    </message>
    <message id="IDS_MAKEACCUMULATIVE">
        <source>Make Result Accumulative</source>
        <translation>Make Result Accumulative</translation>
    </message>
    <message id="IDS_RATEOFCHANGE">
        <source>Rate of Change</source>
        <translation>Rate of Change</translation>
    </message>
    <message id="IDS_SMOOTHLEVEL">
        <source>Smooth Level</source>
        <translation>Smooth Level</translation>
    </message>
    <message id="IDS_TRIGFUNCTIONS">
        <source>Trigonometric Functions</source>
        <translation>Trigonometric Functions</translation>
    </message>
    <message id="IDS_RADIANS">
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message id="IDS_MATHSFUNCTIONS">
        <source>Maths Functions</source>
        <translation>Maths Functions</translation>
    </message>
    <message id="IDS_USERDEFINED">
        <source>User defined</source>
        <translation>User defined</translation>
    </message>
    <message id="IDS_CLEAREXPRESSION">
        <source>Clear Expression</source>
        <translation>Clear Expression</translation>
    </message>
    <message id="IDS_MEMORYSTORE">
        <source>Memory Store</source>
        <translation>Memory Store</translation>
    </message>
    <message id="IDS_GENERATECHANNEL">
        <source>Generate Channel</source>
        <translation>Generate Channel</translation>
    </message>
    <message id="IDS_SAVEFORMULA">
        <source>Save Formula</source>
        <translation>Save Formula</translation>
    </message>
    <message id="IDS_APPLY">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="IDS_CHANNELSCALING">
        <source>Channel scaling &amp;&amp; Axis setup</source>
        <translation>Channel scaling &amp;&amp; Axis setup</translation>
    </message>
    <message id="IDS_AXISRANGEERROR">
        <source>Axis range error -</source>
        <translation>Axis range error -</translation>
    </message>
    <message id="IDS_MAXMINERROR">
        <source>Maximum MUST be greater than minimum</source>
        <translation>Maximum MUST be greater than minimum</translation>
    </message>
    <message id="IDS_LEFTAXIS">
        <source>Left Axis</source>
        <translation>Left Axis</translation>
    </message>
    <message id="IDS_STARTSET">
        <source>Start Finish line has been set</source>
        <translation>Start Finish line has been set</translation>
    </message>
    <message id="IDS_FINISHSET">
        <source>Finish line has been set</source>
        <translation>Finish line has been set</translation>
    </message>
    <message id="IDS_SET">
        <source>has been set</source>
        <translation>has been set</translation>
    </message>
    <message id="IDS_NOSPLITSLEFT">
        <source>No more splits available</source>
        <translation>No more splits available</translation>
    </message>
    <message id="IDS_CLEARSPLITS">
        <source>Clear all Start / Finish &amp; Split information?</source>
        <translation>Clear all Start / Finish &amp; Split information?</translation>
    </message>
    <message id="IDS_SPLITCLEARED">
        <source>Split information has been cleared</source>
        <translation>Split information has been cleared</translation>
    </message>
    <message id="IDS_STARTMEASURE">
        <source>Position cursor for start point and press spacebar</source>
        <translation>Position cursor for start point and press spacebar</translation>
    </message>
    <message id="IDS_ENDMEASURE">
        <source>Start Point Set, Position cursor and press spacebar to set end point</source>
        <translation>Start Point Set, Position cursor and press spacebar to set end point</translation>
    </message>
    <message id="IDS_PRINT">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="IDS_PNGFILES">
        <source>PNG pictures</source>
        <translation>PNG pictures</translation>
    </message>
    <message id="IDS_JPEGFILES">
        <source>JPEG pictures</source>
        <translation>JPEG pictures</translation>
    </message>
    <message id="IDS_PDFDOCUMENTS">
        <source>PDF documents</source>
        <translation>PDF documents</translation>
    </message>
    <message id="IDS_EXPORTCHART">
        <source>Export Chart</source>
        <translation>Export Chart</translation>
    </message>
    <message id="IDS_EXPORTMAP">
        <source>Export Map</source>
        <translation>Export Map</translation>
    </message>
    <message id="IDS_MEASURE">
        <source>Graph Measure</source>
        <translation>Graph Measure</translation>
    </message>
    <message id="IDS_SETSTARTGATE">
        <source>Set Start / Finish (Spacebar)</source>
        <translation>Set Start / Finish (Spacebar)</translation>
    </message>
    <message id="IDS_SETFINISHGATE">
        <source>Set Finish (Shift + Spacebar)</source>
        <translation>Set Finish (Shift + Spacebar)</translation>
    </message>
    <message id="IDS_SETSPLITGATE">
        <source>Set Split (S)</source>
        <translation>Set Split (S)</translation>
    </message>
    <message id="IDS_CLEARSPLITGATES">
        <source>Clear All (C)</source>
        <translation>Clear All (C)</translation>
    </message>
    <message id="IDS_SPLITINFOONCHART">
        <source>Show Split Info on Graph Chart</source>
        <translation>Show Split Info on Graph Chart</translation>
    </message>
    <message id="IDS_PICTUREFILES">
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message id="IDS_MAPBACKGROUND">
        <source>Map Background</source>
        <translation>Map Background</translation>
    </message>
    <message id="IDS_LOADBACKGROUND">
        <source>Load Background</source>
        <translation>Load Background</translation>
    </message>
    <message id="IDS_CLEARBACKGROUND">
        <source>Clear Background</source>
        <translation>Clear Background</translation>
    </message>
    <message id="IDS_CANNOTREADPICTURE">
        <source>Cannot read the picture %1</source>
        <translation>Cannot read the picture %1</translation>
    </message>
    <message id="IDS_MOVESPLIT">
        <source>Move split position</source>
        <translation>Move split position</translation>
    </message>
    <message id="IDS_SELECTSPLIT">
        <source>Select point to move</source>
        <translation>Select point to move</translation>
    </message>
    <message id="IDS_NUM4SPLIT">
        <source>split point</source>
        <translation>split point</translation>
    </message>
    <message id="IDS_INVALIDSPLITNUMBER">
        <source>Invalid split number entered</source>
        <translation>Invalid split number entered</translation>
    </message>
    <message id="IDS_DELETESPLIT">
        <source>Delete split position</source>
        <translation>Delete split position</translation>
    </message>
    <message id="IDS_SELECTSPLITDELETE">
        <source>Select point to delete</source>
        <translation>Select point to delete</translation>
    </message>
    <message id="IDS_NUMSF">
        <source>S - start finish line</source>
        <translation>S - start finish line</translation>
    </message>
    <message id="IDS_NUMF">
        <source>F - finish line</source>
        <translation>F - finish line</translation>
    </message>
    <message id="IDS_CLEARED">
        <source>cleared</source>
        <translation>cleared</translation>
    </message>
    <message id="IDS_STARTFINISHCLEARED">
        <source>Start finish cleared</source>
        <translation>Start finish cleared</translation>
    </message>
    <message id="IDS_FINISHCLEARED">
        <source>Finish cleared</source>
        <translation>Finish cleared</translation>
    </message>
    <message id="IDS_FILENOTFOUND">
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message id="IDS_PLAYBACKWILLBEAFFECTED">
        <source>Playback will be affected</source>
        <translation>Playback will be affected</translation>
    </message>
    <message id="IDS_GRIDRUNTIME">
        <source>Run Time</source>
        <translation>Run Time</translation>
    </message>
    <message id="IDS_CHARTSETUP">
        <source>Chart Set-up</source>
        <translation>Chart Set-up</translation>
    </message>
    <message id="IDS_MARGINLEFT">
        <source>Left margin</source>
        <translation>Left margin</translation>
    </message>
    <message id="IDS_MARGINRIGHT">
        <source>Right margin</source>
        <translation>Right margin</translation>
    </message>
    <message id="IDS_MARGINTOP">
        <source>Top margin</source>
        <translation>Top margin</translation>
    </message>
    <message id="IDS_MARGINBOTTOM">
        <source>Bottom margin</source>
        <translation>Bottom margin</translation>
    </message>
    <message id="IDS_LINEWIDTH">
        <source>Line width</source>
        <translation>Line width</translation>
    </message>
    <message id="IDS_SETSTART">
        <source>Position cursor and press Spacebar to set start point</source>
        <translation>Position cursor and press Spacebar to set start point</translation>
    </message>
    <message id="IDS_STRAIGHTLINE">
        <source>Measure Straight Line Distance</source>
        <translation>Measure Straight Line Distance</translation>
    </message>
    <message id="IDS_SETPOSCURSOR">
        <source>Set position cursor type</source>
        <translation>Set position cursor type</translation>
    </message>
    <message id="IDS_ALIGNCIRCUITS">
        <source>Align Circuit Tracks</source>
        <translation>Align Circuit Tracks</translation>
    </message>
    <message id="IDS_SELECTRUNTOALIGN">
        <source>Select run to align</source>
        <translation>Select run to align</translation>
    </message>
    <message id="IDS_ENTER">
        <source>Enter - </source>
        <translation>Enter - </translation>
    </message>
    <message id="IDS_CIRCUITOVERLAY">
        <source>Circuit Map</source>
        <translation>Circuit Map</translation>
    </message>
    <message id="IDS_USEARROWKEYS">
        <source>Use the cursor keys to move the circuit</source>
        <translation>Use the cursor keys to move the circuit</translation>
    </message>
    <message id="IDS_ENTERTOFINISH">
        <source>Press the Return key to finish</source>
        <translation>Press the Return key to finish</translation>
    </message>
    <message id="IDS_POSCURSORSTYLE">
        <source>Position Cursor</source>
        <translation>Position Cursor</translation>
    </message>
    <message id="IDS_PS_RECTANGLE">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="IDS_PS_CIRCLE">
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message id="IDS_PS_TRIANGLE">
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message id="IDS_PS_DOWNTRIANGLE">
        <source>Down Triangle</source>
        <translation>Down Triangle</translation>
    </message>
    <message id="IDS_PS_CROSS">
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message id="IDS_PS_DIAGCROSS">
        <source>Diagonal Cross</source>
        <translation>Diagonal Cross</translation>
    </message>
    <message id="IDS_PS_STAR">
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message id="IDS_PS_DIAMOND">
        <source>Diamond</source>
        <translation>Diamond</translation>
    </message>
    <message id="IDS_PS_SMALLDOT">
        <source>Small Dot</source>
        <translation>Small Dot</translation>
    </message>
    <message id="IDS_PS_NOTHING">
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message id="IDS_CANNOTFINDFILE">
        <source>Cannot find file</source>
        <translation>Cannot find file</translation>
    </message>
    <message id="IDS_SECTOR">
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message id="IDS_OPENAS">
        <source>Open As</source>
        <translation>Open As</translation>
    </message>
    <message id="IDS_MAINRUN">
        <source>Main Run</source>
        <translation>Main Run</translation>
    </message>
    <message id="IDS_COMP1">
        <source>Compare Run 1</source>
        <translation>Compare Run 1</translation>
    </message>
    <message id="IDS_COMP2">
        <source>Compare Run 2</source>
        <translation>Compare Run 2</translation>
    </message>
    <message id="IDS_COMP3">
        <source>Compare Run 3</source>
        <translation>Compare Run 3</translation>
    </message>
    <message id="IDS_LOADSPLITS">
        <source>Load Splits</source>
        <translation>Load Splits</translation>
    </message>
    <message id="IDS_SAVESPLITS">
        <source>Save Splits</source>
        <translation>Save Splits</translation>
    </message>
    <message id="IDS_SECTOR_START">
        <source>start</source>
        <translation>start</translation>
    </message>
    <message id="IDS_SECTOR_FINISH">
        <source>finish</source>
        <translation>finish</translation>
    </message>
    <message id="IDS_ENTERFORMULANAME">
        <source>Enter name for formula</source>
        <translation>Enter name for formula</translation>
    </message>
    <message id="IDS_ENTERNAME">
        <source>Enter Channel Name (10 Characters max.)</source>
        <translation>Enter Channel Name (10 Characters max.)</translation>
    </message>
    <message id="IDS_ENTERUNITS">
        <source>Enter Channel Units (9 Characters max.)</source>
        <translation>Enter Channel Units (9 Characters max.)</translation>
    </message>
    <message id="IDS_LIBRARYWRITEFAILED">
        <source>The formula library file could not be written.</source>
        <translation>The formula library file could not be written.</translation>
    </message>
    <message id="IDS_FN_POWER">
        <source>^ - Raise to the Power</source>
        <translation>^ - Raise to the Power</translation>
    </message>
    <message id="IDS_FN_SQRT">
        <source>sqrt - Square Root</source>
        <translation>sqrt - Square Root</translation>
    </message>
    <message id="IDS_FN_LN">
        <source>ln - Natural Logarithm</source>
        <translation>ln - Natural Logarithm</translation>
    </message>
    <message id="IDS_FN_EXP">
        <source>exp - e Raised to the Power</source>
        <translation>exp - e Raised to the Power</translation>
    </message>
    <message id="IDS_FN_ABS">
        <source>abs - Absolute Value</source>
        <translation>abs - Absolute Value</translation>
    </message>
    <message id="IDS_FN_SIN">
        <source>sin - Sine</source>
        <translation>sin - Sine</translation>
    </message>
    <message id="IDS_FN_COS">
        <source>cos - Cosine</source>
        <translation>cos - Cosine</translation>
    </message>
    <message id="IDS_FN_TAN">
        <source>tan - Tangent</source>
        <translation>tan - Tangent</translation>
    </message>
    <message id="IDS_FN_ARCSIN">
        <source>arcsin - Inverse Sine</source>
        <translation>arcsin - Inverse Sine</translation>
    </message>
    <message id="IDS_FN_ARCCOS">
        <source>arccos - Inverse Cosine</source>
        <translation>arccos - Inverse Cosine</translation>
    </message>
    <message id="IDS_FN_ARCTAN">
        <source>arctan - Inverse Tangent</source>
        <translation>arctan - Inverse Tangent</translation>
    </message>
    <message id="IDS_FN_SH">
        <source>sh - Hyperbolic sine</source>
        <translation>sh - Hyperbolic sine</translation>
    </message>
    <message id="IDS_FN_CH">
        <source>ch - Hyperbolic Cosine</source>
        <translation>ch - Hyperbolic Cosine</translation>
    </message>
    <message id="IDS_FN_TH">
        <source>th - Hyperbolic Tangent</source>
        <translation>th - Hyperbolic Tangent</translation>
    </message>
    <message id="IDS_FN_CTH">
        <source>cth - Hyperbolic Cotangent</source>
        <translation>cth - Hyperbolic Cotangent</translation>
    </message>
    <message id="IDS_SPLITNAMES">
        <source>Split Names</source>
        <translation>Split Names</translation>
    </message>
    <message id="IDS_OKBUTTON">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_SETSPLITNAMES">
        <source>Set Split Names</source>
        <translation>Set Split Names</translation>
    </message>
    <message id="IDS_MOVESPLITITEM">
        <source>Move Split (M)</source>
        <translation>Move Split (M)</translation>
    </message>
    <message id="IDS_DELETESPLITITEM">
        <source>Delete Split (D)</source>
        <translation>Delete Split (D)</translation>
    </message>
    <message id="IDS_SETMAXSPLITSITEM">
        <source>Set Maximum Number of Splits</source>
        <translation>Set Maximum Number of Splits</translation>
    </message>
    <message id="IDS_PRINTGRAPHITEM">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="IDS_PRINTDATAITEM">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="IDS_PRINTMAPITEM">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="IDS_CLEARREPGENRUN">
        <source>Clear RepGen Run</source>
        <translation>Clear RepGen Run</translation>
    </message>
    <message id="IDS_CUTBEFORECURSOR">
        <source>Cut all data before cursor (Shift + X)</source>
        <translation>Cut all data before cursor (Shift + X)</translation>
    </message>
    <message id="IDS_CUTAFTERCURSOR">
        <source>Cut all data after cursor (Ctrl + X)</source>
        <translation>Cut all data after cursor (Ctrl + X)</translation>
    </message>
    <message id="IDS_CUTBETWEEN">
        <source>Cut data between two points (X)</source>
        <translation>Cut data between two points (X)</translation>
    </message>
    <message id="IDS_STARTCUTBETWEEN">
        <source>Position cursor for start point and press 'c'</source>
        <translation>Position cursor for start point and press 'c'</translation>
    </message>
    <message id="IDS_ENDCUTBETWEEN">
        <source>Start Point Set, Position mouse and press 'c' to set end point</source>
        <translation>Start Point Set, Position mouse and press 'c' to set end point</translation>
    </message>
    <message id="IDS_MEASURERESULTS">
        <source>Measure Results</source>
        <translation>Measure Results</translation>
    </message>
    <message id="IDS_SAVETOFILE">
        <source>Save to file</source>
        <translation>Save to file</translation>
    </message>
    <message id="IDS_CLOSEMEASURE">
        <source>Close Measure Results</source>
        <translation>Close Measure Results</translation>
    </message>
    <message id="IDS_CHANNEL">
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message id="IDS_STARTVALUE">
        <source>Start Value</source>
        <translation>Start Value</translation>
    </message>
    <message id="IDS_ENDVALUE">
        <source>End Value</source>
        <translation>End Value</translation>
    </message>
    <message id="IDS_DIFF">
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message id="IDS_AVERAGE">
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message id="IDS_SECS">
        <source>secs</source>
        <translation>secs</translation>
    </message>
    <message id="IDS_RUN2">
        <source>Run 2</source>
        <translation>Run 2</translation>
    </message>
    <message id="IDS_RUN3">
        <source>Run 3</source>
        <translation>Run 3</translation>
    </message>
    <message id="IDS_RUN4">
        <source>Run 4</source>
        <translation>Run 4</translation>
    </message>
    <message id="IDS_CSVFILTER">
        <source>CSV (comma delimited)</source>
        <translation>CSV (comma delimited)</translation>
    </message>
    <message id="IDS_TXTFILTER">
        <source>TXT (text document)</source>
        <translation>TXT (text document)</translation>
    </message>
    <message id="IDS_CUSTOMGRAPH">
        <source>Custom Graph</source>
        <translation>Custom Graph</translation>
    </message>
    <message id="IDS_CLEARDATA">
        <source>Clear Data</source>
        <translation>Clear Data</translation>
    </message>
    <message id="IDS_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_ELAPSEDTIME">
        <source>Elapsed Time</source>
        <translation>Elapsed Time</translation>
    </message>
    <message id="IDS_ACCELERATION">
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message id="IDS_IMUKFSTATUS">
        <source>IMU Kalman Filter Status ()</source>
        <translation>IMU Kalman Filter Status ()</translation>
    </message>
    <message id="IDS_IMUKALMANSTATUS">
        <source>IMU Kalman Filter Status</source>
        <translation>IMU Kalman Filter Status</translation>
    </message>
    <message id="IDS_XAXIS">
        <source>X - Axis</source>
        <translation>X - Axis</translation>
    </message>
    <message id="IDS_YAXIS">
        <source>Y - Axis</source>
        <translation>Y - Axis</translation>
    </message>
    <message id="IDS_SMOOTHVALUE">
        <source>Smooth Value (0 - 999)</source>
        <translation>Smooth Value (0 - 999)</translation>
    </message>
    <message id="IDS_UPDATEGRAPH">
        <source>Update Graph</source>
        <translation>Update Graph</translation>
    </message>
    <message id="IDS_GRAPHTYPE">
        <source>Graph Type</source>
        <translation>Graph Type</translation>
    </message>
    <message id="IDS_LINEGRAPH">
        <source>Line Graph</source>
        <translation>Line Graph</translation>
    </message>
    <message id="IDS_POINTGRAPH">
        <source>Point Graph</source>
        <translation>Point Graph</translation>
    </message>
    <message id="IDS_SETRANGE">
        <source>Set Range</source>
        <translation>Set Range</translation>
    </message>
    <message id="IDS_CLOSECUSTOMGRAPH">
        <source>Close Custom Graph</source>
        <translation>Close Custom Graph</translation>
    </message>
    <message id="IDS_MAXX">
        <source>X - Axis maximum</source>
        <translation>X - Axis maximum</translation>
    </message>
    <message id="IDS_MINX">
        <source>X - Axis minimum</source>
        <translation>X - Axis minimum</translation>
    </message>
    <message id="IDS_MAXY">
        <source>Y - Axis maximum</source>
        <translation>Y - Axis maximum</translation>
    </message>
    <message id="IDS_MINY">
        <source>Y - Axis minimum</source>
        <translation>Y - Axis minimum</translation>
    </message>
    <message id="IDS_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will loose changes, proceed?</source>
        <translation>Data has changed if you continue you will loose changes, proceed?</translation>
    </message>
    <message id="IDS_CONNECTIONTYPE">
        <source>Connection Type</source>
        <translation>Connection Type</translation>
    </message>
    <message id="IDS_CONNECTION_NONE">
        <source>None</source>
        <translation>None</translation>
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
        <translation>Server IP address</translation>
    </message>
    <message id="IDS_TELEMETRYDROPPED">
        <source>Malformed or foreign records dropped: %1</source>
        <translation>Malformed or foreign records dropped: %1</translation>
    </message>
    <message id="IDS_SKIPCOUNT">
        <source>Skip count</source>
        <translation>Skip count</translation>
    </message>
    <message id="IDS_ADVANCED">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="IDS_PORTRANGEERROR">
        <source>Please enter a port number from 1 to 65535</source>
        <translation>Please enter a port number from 1 to 65535</translation>
    </message>
    <message id="IDS_ADDRESSERROR">
        <source>Please enter the server's IP address</source>
        <translation>Please enter the server's IP address</translation>
    </message>
    <message id="IDS_SKIPCOUNTERROR">
        <source>Please enter a skip count from 0 to 100</source>
        <translation>Please enter a skip count from 0 to 100</translation>
    </message>
    <message id="IDS_PORTOPEN">
        <source>Port open</source>
        <translation>Port open</translation>
    </message>
    <message id="IDS_PORTCLOSED">
        <source>Port closed</source>
        <translation>Port closed</translation>
    </message>
    <message id="IDS_PORTINUSE">
        <source>in use by another program</source>
        <translation>in use by another program</translation>
    </message>
    <message id="IDS_EXPORTOVERRUN">
        <source>A run is loaded from this file: the export would replace the recording. Please choose another name.</source>
        <translation>A run is loaded from this file: the export would replace the recording. Please choose another name.</translation>
    </message>
    <message id="IDS_NOPOSITIONS">
        <source>%1 holds no positions (latitude and longitude): there is nothing to export.</source>
        <translation>%1 holds no positions (latitude and longitude): there is nothing to export.</translation>
    </message>
    <message id="IDS_SECTORS">
        <source>Sectors</source>
        <translation>Sectors</translation>
    </message>
    <message id="IDS_SECTORFILES">
        <source>Sector files</source>
        <translation>Sector files</translation>
    </message>
    <message id="IDS_KESTRANEBINARYFILES">
        <source>Kestrane Binary Files</source>
        <translation>Kestrane Binary Files</translation>
    </message>
    <message id="IDS_NUMERICAL">
        <source>Numerical</source>
        <translation>Numerical</translation>
    </message>
    <message id="IDS_LEVELBAR">
        <source>Level Bar</source>
        <translation>Level Bar</translation>
    </message>
    <message id="IDS_METER">
        <source>Angular Meter</source>
        <translation>Angular Meter</translation>
    </message>
    <message id="IDS_COMPASS">
        <source>Compass</source>
        <translation>Compass</translation>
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
        <translation>Yaw</translation>
    </message>
    <message id="IDS_GPSLONGACC">
        <source>GPS LongAcc</source>
        <translation>GPS LongAcc</translation>
    </message>
    <message id="IDS_GPSLATACC">
        <source>GPS LatAcc</source>
        <translation>GPS LatAcc</translation>
    </message>
    <message id="IDS_LW_SATELLITES">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_LW_LATITUDE">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDS_LW_LONGITUDE">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDS_LW_HEIGHT">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="IDS_LW_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Vertical Velocity</translation>
    </message>
    <message id="IDS_LW_SPEEDQUALITY">
        <source>Speed Quality</source>
        <translation>Speed Quality</translation>
    </message>
    <message id="IDS_LW_MEMORYUSED">
        <source>Memory Used</source>
        <translation>Memory Used</translation>
    </message>
    <message id="IDS_LW_TRIGGERTIME">
        <source>Trigger Event Time</source>
        <translation>Trigger Event Time</translation>
    </message>
    <message id="IDS_LW_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_LW_SPEEDSF">
        <source>Speed at start / finish</source>
        <translation>Speed at start / finish</translation>
    </message>
    <message id="IDS_LW_SPEEDFINISH">
        <source>Speed at finish</source>
        <translation>Speed at finish</translation>
    </message>
    <message id="IDS_LW_SPEEDSPLIT">
        <source>Speed at split</source>
        <translation>Speed at split</translation>
    </message>
    <message id="IDS_LW_CRCERRORS">
        <source>CRC Errors</source>
        <translation>CRC Errors</translation>
    </message>
    <message id="IDS_LW_CANCRCERRORS">
        <source>CAN CRC Errors</source>
        <translation>CAN CRC Errors</translation>
    </message>
    <message id="IDS_LW_LONGACC">
        <source>Longacc (g)</source>
        <translation>Longacc (g)</translation>
    </message>
    <message id="IDS_LW_LATACC">
        <source>Latacc (g)</source>
        <translation>Latacc (g)</translation>
    </message>
    <message id="IDS_LW_CLDEVIATION">
        <source>Center Line Deviation</source>
        <translation>Center Line Deviation</translation>
    </message>
    <message id="IDS_LW_RXCOUNT">
        <source>Rx Count</source>
        <translation>Rx Count</translation>
    </message>
    <message id="IDS_LW_DATA">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="IDS_LW_STANDARD">
        <source>Standard Channels</source>
        <translation>Standard Channels</translation>
    </message>
    <message id="IDS_LW_CAN">
        <source>CAN Channels</source>
        <translation>CAN Channels</translation>
    </message>
    <message id="IDS_LW_CALCULATED">
        <source>Calculated Channels</source>
        <translation>Calculated Channels</translation>
    </message>
    <message id="IDS_LW_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Lap Timing</translation>
    </message>
    <message id="IDS_LW_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Memory Stores</translation>
    </message>
    <message id="IDS_LW_SERIALSTATUS">
        <source>Serial Status</source>
        <translation>Serial Status</translation>
    </message>
    <message id="IDS_LW_DISPLAYTYPE">
        <source>Display Type</source>
        <translation>Display Type</translation>
    </message>
    <message id="IDS_LW_SETUP">
        <source>Set-Up</source>
        <translation>Set-Up</translation>
    </message>
    <message id="IDS_LW_ONLYMOVING">
        <source>Update Only When Moving</source>
        <translation>Update Only When Moving</translation>
    </message>
    <message id="IDS_LW_UPDATERATE">
        <source>Update Rate (Hz)</source>
        <translation>Update Rate (Hz)</translation>
    </message>
    <message id="IDS_LW_SMOOTH">
        <source>Smooth Level</source>
        <translation>Smooth Level</translation>
    </message>
    <message id="IDS_LW_LEVELALERTS">
        <source>Level Alerts</source>
        <translation>Level Alerts</translation>
    </message>
    <message id="IDS_LW_DISPLAYALERTS">
        <source>Display / Level Alerts</source>
        <translation>Display / Level Alerts</translation>
    </message>
    <message id="IDS_LW_RESETDISTANCE">
        <source>Reset Distance (F7)</source>
        <translation>Reset Distance (F7)</translation>
    </message>
    <message id="IDS_LW_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_LW_ADDCHANNEL">
        <source>Add Channel</source>
        <translation>Add Channel</translation>
    </message>
    <message id="IDS_LW_DIGITS">
        <source>Digits</source>
        <translation>Digits</translation>
    </message>
    <message id="IDS_LW_DECIMALS">
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message id="IDS_LW_FONTCOLOUR">
        <source>Font Colour</source>
        <translation>Font Colour</translation>
    </message>
    <message id="IDS_LW_BACKCOLOUR">
        <source>Background Colour</source>
        <translation>Background Colour</translation>
    </message>
    <message id="IDS_LW_ELEMENTS">
        <source>Number of elements</source>
        <translation>Number of elements</translation>
    </message>
    <message id="IDS_LW_AUTOSCALE">
        <source>Automatic axis scaling</source>
        <translation>Automatic axis scaling</translation>
    </message>
    <message id="IDS_LW_MAXSAMPLES">
        <source>Max Samples</source>
        <translation>Max Samples</translation>
    </message>
    <message id="IDS_LW_RESETAXIS">
        <source>Reset Axis</source>
        <translation>Reset Axis</translation>
    </message>
    <message id="IDS_LW_RANGE">
        <source>Range</source>
        <translation>Range</translation>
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
        <translation>Beep Between</translation>
    </message>
    <message id="IDS_LW_HIGHLEVEL">
        <source>High Level</source>
        <translation>High Level</translation>
    </message>
    <message id="IDS_LW_LOWLEVEL">
        <source>Low Level</source>
        <translation>Low Level</translation>
    </message>
    <message id="IDS_LW_ENABLED">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="IDS_LW_BEEPABOVE">
        <source>Beep Above</source>
        <translation>Beep Above</translation>
    </message>
    <message id="IDS_LW_BEEPBELOW">
        <source>Beep Below</source>
        <translation>Beep Below</translation>
    </message>
    <message id="IDS_LW_VALUE">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="IDS_LW_COLOUR">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="IDS_LW_DEFAULTCOLOUR">
        <source>Default Colour</source>
        <translation>Default Colour</translation>
    </message>
    <message id="IDS_LW_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDS_LW_NOTANUMBER">
        <source>Please enter a number in every box.</source>
        <translation>Please enter a number in every box.</translation>
    </message>
    <message id="IDS_LW_SPEED">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_ABORTSETUP">
        <source>Aborting Set-up</source>
        <translation>Aborting Set-up</translation>
    </message>
    <message id="IDS_ABOUT_MODULE">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="IDS_BUILD">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="IDS_CALIBRATIONMODE">
        <source>Calibration Mode Enabled</source>
        <translation>Calibration Mode Enabled</translation>
    </message>
    <message id="IDS_CALIBRATION_OK">
        <source>Calibration Data Loaded successfully</source>
        <translation>Calibration Data Loaded successfully</translation>
    </message>
    <message id="IDS_CANTCREATE_MODULE">
        <source>Can't create</source>
        <translation>Can't create</translation>
    </message>
    <message id="IDS_CANTWRITE">
        <source>Unable to write the file; the file already there is unchanged:</source>
        <translation>Unable to write the file; the file already there is unchanged:</translation>
    </message>
    <message id="IDS_CHECKCOMMPORT">
        <source>Check unit has power and correct COM port has been selected</source>
        <translation>Check unit has power and correct COM port has been selected</translation>
    </message>
    <message id="IDS_MODULELOST">
        <source>The connection to the module on %1 was lost</source>
        <translation>The connection to the module on %1 was lost</translation>
    </message>
    <message id="IDS_MODULE_PARTLYWRITTEN">
        <source>The module's EEPROM may now hold partly written data. Writing the EEPROM data again puts it right.</source>
        <translation>The module's EEPROM may now hold partly written data. Writing the EEPROM data again puts it right.</translation>
    </message>
    <message id="IDS_DATATYPE">
        <source>Data Type</source>
        <translation>Data Type</translation>
    </message>
    <message id="IDS_DESCRIPTION">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="IDS_DOWNLOADING">
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message id="IDS_DOWNLOAD_ERR">
        <source>An error occurred whilst downloading data from the module</source>
        <translation>An error occurred whilst downloading data from the module</translation>
    </message>
    <message id="IDS_EEPROMADDRESS">
        <source>EEPROM Address</source>
        <translation>EEPROM Address</translation>
    </message>
    <message id="IDS_EEPROM_RELOAD_FAIL">
        <source>An error occurred whilst reloading EEPROM variables</source>
        <translation>An error occurred whilst reloading EEPROM variables</translation>
    </message>
    <message id="IDS_EXIT">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="IDS_FASTBAUDFAIL">
        <source>The port does not accept 1,000,000 baud</source>
        <translation>The port does not accept 1,000,000 baud</translation>
    </message>
    <message id="IDS_FASTERR_ADDRESS">
        <source>An attempt was made to read or write to an invalid memory location</source>
        <translation>An attempt was made to read or write to an invalid memory location</translation>
    </message>
    <message id="IDS_FASTERR_CHECKSUM">
        <source>The message checksum was incorrect</source>
        <translation>The message checksum was incorrect</translation>
    </message>
    <message id="IDS_FASTERR_INCORRECT">
        <source>The unit returned an invalid response</source>
        <translation>The unit returned an invalid response</translation>
    </message>
    <message id="IDS_FASTERR_LENGTH">
        <source>The requested upload size was too large (greater than 1kB)</source>
        <translation>The requested upload size was too large (greater than 1kB)</translation>
    </message>
    <message id="IDS_FASTERR_LOCKED">
        <source>An attempt was made to read or write to memory whilst its locked</source>
        <translation>An attempt was made to read or write to memory whilst its locked</translation>
    </message>
    <message id="IDS_FASTERR_NORESPONSE">
        <source>The unit did not respond</source>
        <translation>The unit did not respond</translation>
    </message>
    <message id="IDS_FASTERR_REPLYLENGTH">
        <source>Error Unknown response length of command - </source>
        <translation>Error Unknown response length of command - </translation>
    </message>
    <message id="IDS_FASTERR_SECTORS">
        <source>A request was sent to erase invalid sectors(i.e bootloader or undefined)</source>
        <translation>A request was sent to erase invalid sectors(i.e bootloader or undefined)</translation>
    </message>
    <message id="IDS_FASTERR_SECURITY">
        <source>A request for a security level change contained an invalid value.</source>
        <translation>A request for a security level change contained an invalid value.</translation>
    </message>
    <message id="IDS_FASTERR_SERIAL">
        <source>An attempt was made to overwrite an existing serial number in flash</source>
        <translation>An attempt was made to overwrite an existing serial number in flash</translation>
    </message>
    <message id="IDS_FASTERR_UNKNOWNCMD">
        <source>The unit received a valid but unrecognised command</source>
        <translation>The unit received a valid but unrecognised command</translation>
    </message>
    <message id="IDS_FASTERR_UNLOCK">
        <source>The sent key in UNLOCKED was incorrect</source>
        <translation>The sent key in UNLOCKED was incorrect</translation>
    </message>
    <message id="IDS_FASTUNKNOWNTYPE">
        <source>The unit's memory was read, but its unit type is not known, so no settings can be shown. Read the unit's settings with "Read EEPROM Data" on its serial port first.</source>
        <translation>The unit's memory was read, but its unit type is not known, so no settings can be shown. Read the unit's settings with "Read EEPROM Data" on its serial port first.</translation>
    </message>
    <message id="IDS_FASTWRITE_NOIMAGE">
        <source>Nothing was written: read this unit's whole memory first, so that it is not overwritten with other data.</source>
        <translation>Nothing was written: read this unit's whole memory first, so that it is not overwritten with other data.</translation>
    </message>
    <message id="IDS_FILEEXISTS_MODULE">
        <source>File already exists, do you want to overwrite it?</source>
        <translation>File already exists, do you want to overwrite it?</translation>
    </message>
    <message id="IDS_FILEOPEN_LOSECHANGES">
        <source>File already open, opening a new file will cause any changes made to be lost.   Continue?</source>
        <translation>File already open, opening a new file will cause any changes made to be lost.   Continue?</translation>
    </message>
    <message id="IDS_FLASHERROR">
        <source>Flash Error - </source>
        <translation>Flash Error - </translation>
    </message>
    <message id="IDS_FREEMEMORY">
        <source> available physical memory in kilobytes</source>
        <translation> available physical memory in kilobytes</translation>
    </message>
    <message id="IDS_INCORRECT_UNIT">
        <source>Incorrect Unit</source>
        <translation>Incorrect Unit</translation>
    </message>
    <message id="IDS_INOCRRECT_RESPONSE">
        <source>Incorrect response from module</source>
        <translation>Incorrect response from module</translation>
    </message>
    <message id="IDS_INVALIDADDRESS">
        <source>Address is not valid</source>
        <translation>Address is not valid</translation>
    </message>
    <message id="IDS_INVALIDDATA">
        <source>Data is not a valid integer</source>
        <translation>Data is not a valid integer</translation>
    </message>
    <message id="IDS_LOADCALIBRATION">
        <source>Load Calibration Data</source>
        <translation>Load Calibration Data</translation>
    </message>
    <message id="IDS_MOTORSPORT">
        <source>Pro 6 Motorsport</source>
        <translation>Pro 6 Motorsport</translation>
    </message>
    <message id="IDS_NEWTRACTION">
        <source>New Traction Control</source>
        <translation>New Traction Control</translation>
    </message>
    <message id="IDS_NOCALIBRATION">
        <source>Unit is not an IMU or YAW42 - Calibration is NOT allowed!!!</source>
        <translation>Unit is not an IMU or YAW42 - Calibration is NOT allowed!!!</translation>
    </message>
    <message id="IDS_NODATA">
        <source>No data to download</source>
        <translation>No data to download</translation>
    </message>
    <message id="IDS_NORESPONSE_MODULE">
        <source>No response from module</source>
        <translation>No response from module</translation>
    </message>
    <message id="IDS_NOTCONNECTED_MODULE">
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message id="IDS_NOTFLOAT">
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message id="IDS_NOTINTEGER">
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message id="IDS_NOUNIT">
        <source>No unit found</source>
        <translation>No unit found</translation>
    </message>
    <message id="IDS_NOUNITDATA">
        <source>No unit data is available to save</source>
        <translation>No unit data is available to save</translation>
    </message>
    <message id="IDS_READEEPROM">
        <source>Read EEPROM Data</source>
        <translation>Read EEPROM Data</translation>
    </message>
    <message id="IDS_SCALE">
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message id="IDS_SEARCHING1000000">
        <source>Searching for module (br1000000)</source>
        <translation>Searching for module (br1000000)</translation>
    </message>
    <message id="IDS_SEARCHING115200">
        <source>Searching for module (br115200)</source>
        <translation>Searching for module (br115200)</translation>
    </message>
    <message id="IDS_SEARCHING38400">
        <source>Searching for module (br38400)</source>
        <translation>Searching for module (br38400)</translation>
    </message>
    <message id="IDS_SERIALDATA">
        <source>Data is for unit serial number :- </source>
        <translation>Data is for unit serial number :- </translation>
    </message>
    <message id="IDS_SERIALFOUND">
        <source>Serial number of unit found is :- </source>
        <translation>Serial number of unit found is :- </translation>
    </message>
    <message id="IDS_SERIALNUMBER">
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message id="IDS_TOTALMEMORY">
        <source> total physical memory in kilobytes</source>
        <translation> total physical memory in kilobytes</translation>
    </message>
    <message id="IDS_UNITDATA">
        <source>Data is for unit type :- </source>
        <translation>Data is for unit type :- </translation>
    </message>
    <message id="IDS_UNITFOUND">
        <source>Unit found is type :- </source>
        <translation>Unit found is type :- </translation>
    </message>
    <message id="IDS_UNITTYPE">
        <source>Unit Type</source>
        <translation>Unit Type</translation>
    </message>
    <message id="IDS_UNIT_NOSHEETS">
        <source>Ostrelle has no settings sheets for this unit type, so its settings cannot be shown or edited here. "Read EEPROM Data" reads the unit's settings memory, "Save" keeps that memory in a settings file and "Load" opens the file again.</source>
        <translation>Ostrelle has no settings sheets for this unit type, so its settings cannot be shown or edited here. "Read EEPROM Data" reads the unit's settings memory, "Save" keeps that memory in a settings file and "Load" opens the file again.</translation>
    </message>
    <message id="IDS_UNKNOWN">
        <source>Unknown unit found!</source>
        <translation>Unknown unit found!</translation>
    </message>
    <message id="IDS_UPLOADABORT">
        <source>Aborting EEPROM Upload</source>
        <translation>Aborting EEPROM Upload</translation>
    </message>
    <message id="IDS_UPLOADING">
        <source>Uploading EEPROM</source>
        <translation>Uploading EEPROM</translation>
    </message>
    <message id="IDS_UPLOAD_ERR">
        <source>An error occurred whilst uploading the EEPROM data to the module</source>
        <translation>An error occurred whilst uploading the EEPROM data to the module</translation>
    </message>
    <message id="IDS_UPLOAD_OK">
        <source>Upload Complete</source>
        <translation>Upload Complete</translation>
    </message>
    <message id="IDS_VALUE">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="IDS_VALUETOOLARGE">
        <source>'%1' does not fit in %2</source>
        <translation>'%1' does not fit in %2</translation>
    </message>
    <message id="IDS_WRITEEEPROM">
        <source>Write EEPROM Data</source>
        <translation>Write EEPROM Data</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR">
        <source>Unit is configured as a Stand Alone (Master)</source>
        <translation>Unit is configured as a Stand Alone (Master)</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR2">
        <source>Please change to ZAVO Module (Slave) and retry</source>
        <translation>Please change to ZAVO Module (Slave) and retry</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR">
        <source>Unit is configured as a ZAVO Module (Slave)</source>
        <translation>Unit is configured as a ZAVO Module (Slave)</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR2">
        <source>Please change to Stand Alone (Master) and retry</source>
        <translation>Please change to Stand Alone (Master) and retry</translation>
    </message>
    <message id="IDS_FILEISEMPTY">
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message id="IDS_FILENOTTEXT">
        <source>The file holds binary data, not the text lines of a data file.</source>
        <translation>The file holds binary data, not the text lines of a data file.</translation>
    </message>
    <message id="IDS_FILE_NOHEADER">
        <source>Line %1 reads "%2": a data file lists its channels under a "[header]" line, and the file has none.</source>
        <translation>Line %1 reads "%2": a data file lists its channels under a "[header]" line, and the file has none.</translation>
    </message>
    <message id="IDS_FILE_NOHEADERBEFOREDATA">
        <source>The "[data]" line at line %1 has no "[header]" section before it to name the channels.</source>
        <translation>The "[data]" line at line %1 has no "[header]" section before it to name the channels.</translation>
    </message>
    <message id="IDS_FILE_EMPTYHEADER">
        <source>The "[header]" section at line %1 names no channels.</source>
        <translation>The "[header]" section at line %1 names no channels.</translation>
    </message>
    <message id="IDS_FILE_NODATALINE">
        <source>No "[data]" line follows the "[header]" section at line %1; the file ends at line %2.</source>
        <translation>No "[data]" line follows the "[header]" section at line %1; the file ends at line %2.</translation>
    </message>
    <message id="IDS_FILE_TOOFEWSAMPLES">
        <source>Line %1: at least two sample lines were expected after this "[data]" line.</source>
        <translation>Line %1: at least two sample lines were expected after this "[data]" line.</translation>
    </message>
    <message id="IDS_SMOOTHDATA">
        <source>Smoothing Data</source>
        <translation>Smoothing Data</translation>
    </message>
    <message id="IDS_POSTSMOOTHING">
        <source>Post smoothing...</source>
        <translation>Post smoothing...</translation>
    </message>
    <message id="IDS_CALCSLIP">
        <source>Calculating slip</source>
        <translation>Calculating slip</translation>
    </message>
    <message id="IDS_KALMAN_DONE">
        <source>The Kalman filter has finished: the run in memory is now the filtered run.</source>
        <translation>The Kalman filter has finished: the run in memory is now the filtered run.</translation>
    </message>
    <message id="IDS_KALMAN_WINDOWSHIDDEN">
        <source>The graph and report windows are hidden while this window is open; they come back when it closes.</source>
        <translation>The graph and report windows are hidden while this window is open; they come back when it closes.</translation>
    </message>
    <message id="IDS_Test">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_Direction">
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message id="IDS_TestAverage">
        <source>Test Average</source>
        <translation>Test Average</translation>
    </message>
    <message id="IDS_RunningMean">
        <source>Running Mean</source>
        <translation>Running Mean</translation>
    </message>
    <message id="IDS_Runningstdev">
        <source>Running stdev</source>
        <translation>Running stdev</translation>
    </message>
    <message id="IDS_Accuracy">
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message id="IDS_STOPPED">
        <source>STOPPED</source>
        <translation>STOPPED</translation>
    </message>
    <message id="IDS_StartF2">
        <source>Start F2</source>
        <translation>Start F2</translation>
    </message>
    <message id="IDS_StopF2">
        <source>Stop F2</source>
        <translation>Stop F2</translation>
    </message>
    <message id="IDS_TEST_ARMED">
        <source>TEST ARMED</source>
        <translation>TEST ARMED</translation>
    </message>
    <message id="IDS_WAITING_FOR_START_SPEED">
        <source>WAITING FOR START SPEED</source>
        <translation>WAITING FOR START SPEED</translation>
    </message>
    <message id="IDS_RUNNING">
        <source>RUNNING</source>
        <translation>RUNNING</translation>
    </message>
    <message id="IDS_TEST_OK">
        <source>TEST OK</source>
        <translation>TEST OK</translation>
    </message>
    <message id="IDS_Simulating">
        <source>Simulating</source>
        <translation>Simulating</translation>
    </message>
    <message id="IDS_Decelerating">
        <source>Decelerating</source>
        <translation>Decelerating</translation>
    </message>
    <message id="IDS_Accel">
        <source>Accelerating</source>
        <translation>Accelerating</translation>
    </message>
    <message id="IDS_Speed">
        <source>Speed</source>
        <translation>Speed</translation>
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
        <translation>The range cannot be tested: the start speed must be above the end speed by at least the increment, and the increment above 0</translation>
    </message>
    <message id="IDS_RZ_TOOMANYBANDS">
        <source>The range has more than 40 speed bands</source>
        <translation>The range has more than 40 speed bands</translation>
    </message>
    <message id="IDS_RZ_CUSTOMRANGE">
        <source>Custom Test Range ...</source>
        <translation>Custom Test Range ...</translation>
    </message>
    <message id="IDS_RZ_STARTSPEED">
        <source>Start speed</source>
        <translation>Start speed</translation>
    </message>
    <message id="IDS_RZ_ENDSPEED">
        <source>End speed</source>
        <translation>End speed</translation>
    </message>
    <message id="IDS_RZ_INCREMENT">
        <source>Increment</source>
        <translation>Increment</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTAID">
        <source>Alignment Aid ...</source>
        <translation>Alignment Aid ...</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTERROR">
        <source>Alignment error</source>
        <translation>Alignment error</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATEOFFILE">
        <source>Sample Rate of file</source>
        <translation>Sample Rate of file</translation>
    </message>
    <message id="IDS_RZ_TIMES">
        <source>Time (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message id="IDS_RZ_RAWSPEED">
        <source>Raw Speed (GPS Only)</source>
        <translation>Raw Speed (GPS Only)</translation>
    </message>
    <message id="IDS_RZ_CORRECTEDSPEED">
        <source>Corrected Speed (GPS &amp; IMU)</source>
        <translation>Corrected Speed (GPS &amp; IMU)</translation>
    </message>
    <message id="IDS_RZ_XACCEL">
        <source>X Acceleration (G)</source>
        <translation>X Acceleration (G)</translation>
    </message>
    <message id="IDS_RZ_FILE">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="IDS_RZ_LOADZAV">
        <source>Load .ZAV File ...</source>
        <translation>Load .ZAV File ...</translation>
    </message>
    <message id="IDS_RZ_LOGFILELOCATION">
        <source>Log File Location ...</source>
        <translation>Log File Location ...</translation>
    </message>
    <message id="IDS_RZ_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Replay Speed</translation>
    </message>
    <message id="IDS_RZ_SLOW">
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message id="IDS_RZ_MEDIUM">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="IDS_RZ_FAST">
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message id="IDS_RZ_VIEW">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="IDS_RZ_SHOWIMUGRAPH">
        <source>Show IMU Graph</source>
        <translation>Show IMU Graph</translation>
    </message>
    <message id="IDS_RZ_GRAPHTIMESCALE">
        <source>Graph Timescale (s)</source>
        <translation>Graph Timescale (s)</translation>
    </message>
    <message id="IDS_RZ_OPTIONS">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="IDS_RZ_USEIMU">
        <source>Use IMU</source>
        <translation>Use IMU</translation>
    </message>
    <message id="IDS_RZ_SPEEDUNITS">
        <source>Speed Units</source>
        <translation>Speed Units</translation>
    </message>
    <message id="IDS_RZ_UNITSINTEST">
        <source>The speed units cannot be changed while a test is under way: its bands, times and log stay in the units it started with. Stop the test (F2) or reset it (F7) first.</source>
        <translation>The speed units cannot be changed while a test is under way: its bands, times and log stay in the units it started with. Stop the test (F2) or reset it (F7) first.</translation>
    </message>
    <message id="IDS_RZ_HELP">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="IDS_RZ_MANUAL">
        <source>Manual ...</source>
        <translation>Manual ...</translation>
    </message>
    <message id="IDS_RZ_ABOUT">
        <source>About ...</source>
        <translation>About ...</translation>
    </message>
    <message id="IDS_RZ_OPENMANUAL">
        <source>Open Manual</source>
        <translation>Open Manual</translation>
    </message>
    <message id="IDS_RZ_COMMNOTAVAILABLE">
        <source>Comm %1 not available</source>
        <translation>Comm %1 not available</translation>
    </message>
    <message id="IDS_RZ_LOADINGFILE">
        <source>Loading file</source>
        <translation>Loading file</translation>
    </message>
    <message id="IDS_RZ_REPLAYCOLUMNS">
        <source>The file has no time, velocity or satellites column, or no data section: it cannot be replayed</source>
        <translation>The file has no time, velocity or satellites column, or no data section: it cannot be replayed</translation>
    </message>
    <message id="IDS_RZ_REPLAYACCEL">
        <source>The file's header names no x_accel or y_accel column (it may be cut short): it cannot be replayed</source>
        <translation>The file's header names no x_accel or y_accel column (it may be cut short): it cannot be replayed</translation>
    </message>
    <message id="IDS_RZ_TESTLOGNAME">
        <source>Test log: %1</source>
        <translation>Test log: %1</translation>
    </message>
    <message id="IDS_RZ_REPLAYSHORTLINE">
        <source>Line %1 of the file has too few values: nothing was replayed</source>
        <translation>Line %1 of the file has too few values: nothing was replayed</translation>
    </message>
    <message id="IDS_RZ_REPLAYNOTNUMBER">
        <source>Line %1 of the file holds a value that is not a number: nothing was replayed</source>
        <translation>Line %1 of the file holds a value that is not a number: nothing was replayed</translation>
    </message>
    <message id="IDS_ZR_MOVETOSETLINE">
        <source>The vehicle must be moving before a test line can be set - please drive over the line and try again</source>
        <translation>The vehicle must be moving before a test line can be set - please drive over the line and try again</translation>
    </message>
    <message id="IDS_ZR_STARTLINESET">
        <source>START LINE Set</source>
        <translation>START LINE Set</translation>
    </message>
    <message id="IDS_ZR_BATHSET">
        <source>START OF BATH Set</source>
        <translation>START OF BATH Set</translation>
    </message>
    <message id="IDS_ZR_ENDLINESET">
        <source>END LINE Set</source>
        <translation>END LINE Set</translation>
    </message>
    <message id="IDS_ZR_WAITSTARTLINE">
        <source>Waiting to set: START LINE</source>
        <translation>Waiting to set: START LINE</translation>
    </message>
    <message id="IDS_ZR_WAITBATH">
        <source>Waiting to set: START OF BATH</source>
        <translation>Waiting to set: START OF BATH</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE">
        <source>Waiting to set: END LINE</source>
        <translation>Waiting to set: END LINE</translation>
    </message>
    <message id="IDS_ZR_LINESSET">
        <source>Test Lines Successfully Set</source>
        <translation>Test Lines Successfully Set</translation>
    </message>
    <message id="IDS_ZR_SATSFORLINES">
        <source>Satellites needed before test lines can be set - please wait for satellite reception then try again</source>
        <translation>Satellites needed before test lines can be set - please wait for satellite reception then try again</translation>
    </message>
    <message id="IDS_ZR_SATSFORRATIOS">
        <source>Satellites needed before ratios can be calibrated - please wait for satellite reception then try again</source>
        <translation>Satellites needed before ratios can be calibrated - please wait for satellite reception then try again</translation>
    </message>
    <message id="IDS_ZR_SATSFORTEST">
        <source>Satellites needed before test starts - please wait for satellite reception then try again</source>
        <translation>Satellites needed before test starts - please wait for satellite reception then try again</translation>
    </message>
    <message id="IDS_ZR_LINESNOTSET">
        <source>Test lines not set - please set before testing</source>
        <translation>Test lines not set - please set before testing</translation>
    </message>
    <message id="IDS_ZR_NOTCALIBRATED">
        <source>Wheelspeed ratios not calibrated - please calibrate before testing</source>
        <translation>Wheelspeed ratios not calibrated - please calibrate before testing</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVENOFILE">
        <source>Autosave enabled but no filename set - please set an autosave directory or disable autosave before testing</source>
        <translation>Autosave enabled but no filename set - please set an autosave directory or disable autosave before testing</translation>
    </message>
    <message id="IDS_ZR_NOAUTOSAVEFILE">
        <source>No autosave filename specified - please specify a filename before conducting tests or disable autosave feature</source>
        <translation>No autosave filename specified - please specify a filename before conducting tests or disable autosave feature</translation>
    </message>
    <message id="IDS_ZR_DRIVETOSTART">
        <source>Drive to: START LINE</source>
        <translation>Drive to: START LINE</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGTOEND">
        <source>Calibrating - Drive to: END LINE</source>
        <translation>Calibrating - Drive to: END LINE</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILED">
        <source>No wheel speeds were measured between the lines - calibration not done, previous calibration values still in use</source>
        <translation>No wheel speeds were measured between the lines - calibration not done, previous calibration values still in use</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILEDUNSET">
        <source>No wheel speeds were measured between the lines - calibration not done, the wheel speed ratios are still not calibrated</source>
        <translation>No wheel speeds were measured between the lines - calibration not done, the wheel speed ratios are still not calibrated</translation>
    </message>
    <message id="IDS_ZR_RATIOSCALIBRATED">
        <source>Ratios Successfully Calibrated</source>
        <translation>Ratios Successfully Calibrated</translation>
    </message>
    <message id="IDS_ZR_READYFORTEST">
        <source>Ready For Test - Drive To Start Line</source>
        <translation>Ready For Test - Drive To Start Line</translation>
    </message>
    <message id="IDS_ZR_TESTSTARTED">
        <source>Test Started</source>
        <translation>Test Started</translation>
    </message>
    <message id="IDS_ZR_ABORTEDSTART">
        <source>Test Aborted - Start Of Test Not Reached</source>
        <translation>Test Aborted - Start Of Test Not Reached</translation>
    </message>
    <message id="IDS_ZR_ABORTEDBATH">
        <source>Test Aborted - Start of Bath Not Reached</source>
        <translation>Test Aborted - Start of Bath Not Reached</translation>
    </message>
    <message id="IDS_ZR_MONITORING">
        <source>Monitoring Wheelslip</source>
        <translation>Monitoring Wheelslip</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE_TEST">
        <source>Waiting for END LINE</source>
        <translation>Waiting for END LINE</translation>
    </message>
    <message id="IDS_ZR_ENDEDYES">
        <source>Test Ended - Aquaplaning Occurred</source>
        <translation>Test Ended - Aquaplaning Occurred</translation>
    </message>
    <message id="IDS_ZR_ENDEDNO">
        <source>Test Ended - Aquaplaning Did Not Occur</source>
        <translation>Test Ended - Aquaplaning Did Not Occur</translation>
    </message>
    <message id="IDS_ZR_SETLINEBUTTON">
        <source>Set Line (Spacebar)</source>
        <translation>Set Line (Spacebar)</translation>
    </message>
    <message id="IDS_ZR_CANCELBUTTON">
        <source>Cancel (Esc)</source>
        <translation>Cancel (Esc)</translation>
    </message>
    <message id="IDS_ZR_NOSERIALCOMMS">
        <source>No Serial Comms</source>
        <translation>No Serial Comms</translation>
    </message>
    <message id="IDS_ZR_RUNABANDONED">
        <source>Run %1 Abandoned - Serial Comms Lost</source>
        <translation>Run %1 Abandoned - Serial Comms Lost</translation>
    </message>
    <message id="IDS_ZR_TIMESAMPLES">
        <source>Time (samples)</source>
        <translation>Time (samples)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEED">
        <source>GPS Speed</source>
        <translation>GPS Speed</translation>
    </message>
    <message id="IDS_ZR_WHEEL1">
        <source>Wheel Speed (1)</source>
        <translation>Wheel Speed (1)</translation>
    </message>
    <message id="IDS_ZR_WHEEL2">
        <source>Wheel Speed (2)</source>
        <translation>Wheel Speed (2)</translation>
    </message>
    <message id="IDS_ZR_WHEEL3">
        <source>Wheel Speed (3)</source>
        <translation>Wheel Speed (3)</translation>
    </message>
    <message id="IDS_ZR_WHEEL4">
        <source>Wheel Speed (4)</source>
        <translation>Wheel Speed (4)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEEDLABEL">
        <source>GPS Speed:</source>
        <translation>GPS Speed:</translation>
    </message>
    <message id="IDS_ZR_NOTSET">
        <source>Not Set</source>
        <translation>Not Set</translation>
    </message>
    <message id="IDS_ZR_FOOTNOTE">
        <source>*In runs where wheel slip threshold has not been reached, these columns show speed and distance at maximum wheel slip.</source>
        <translation>*In runs where wheel slip threshold has not been reached, these columns show speed and distance at maximum wheel slip.</translation>
    </message>
    <message id="IDS_ZR_SETTESTLINES">
        <source>Set Test Lines</source>
        <translation>Set Test Lines</translation>
    </message>
    <message id="IDS_ZR_CALIBRATE">
        <source>Calibrate Wheel Speeds</source>
        <translation>Calibrate Wheel Speeds</translation>
    </message>
    <message id="IDS_ZR_RUNTEST">
        <source>Run Test</source>
        <translation>Run Test</translation>
    </message>
    <message id="IDS_ZR_CANCELTEST">
        <source>Cancel Test</source>
        <translation>Cancel Test</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTS">
        <source>Save Results</source>
        <translation>Save Results</translation>
    </message>
    <message id="IDS_ZR_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Clear Results</translation>
    </message>
    <message id="IDS_ZR_CLEARGRAPH">
        <source>Clear Graph</source>
        <translation>Clear Graph</translation>
    </message>
    <message id="IDS_ZR_UNITS">
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message id="IDS_ZR_DISTANCE">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="IDS_ZR_METRES">
        <source>metres</source>
        <translation>metres</translation>
    </message>
    <message id="IDS_ZR_FEET">
        <source>feet</source>
        <translation>feet</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDMENU">
        <source>Wheel Slip Threshold</source>
        <translation>Wheel Slip Threshold</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDITEM">
        <source>Wheel Slip Threshold (%)</source>
        <translation>Wheel Slip Threshold (%)</translation>
    </message>
    <message id="IDS_ZR_BADTHRESHOLD">
        <source>The wheel slip threshold must be a whole number from 1 to 99 (%) - &quot;%1&quot; was not taken</source>
        <translation>The wheel slip threshold must be a whole number from 1 to 99 (%) - &quot;%1&quot; was not taken</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVERESULTS">
        <source>Autosave Results</source>
        <translation>Autosave Results</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVE">
        <source>Autosave</source>
        <translation>Autosave</translation>
    </message>
    <message id="IDS_ZR_SETAUTOSAVEFILE">
        <source>Set Autosave File</source>
        <translation>Set Autosave File</translation>
    </message>
    <message id="IDS_ZR_AUTORETEST">
        <source>Auto Retest</source>
        <translation>Auto Retest</translation>
    </message>
    <message id="IDS_ZR_WHEELDRIVE">
        <source>2 / 4 Wheel Drive</source>
        <translation>2 / 4 Wheel Drive</translation>
    </message>
    <message id="IDS_ZR_2WD">
        <source>2 Wheel Drive</source>
        <translation>2 Wheel Drive</translation>
    </message>
    <message id="IDS_ZR_4WD">
        <source>4 Wheel Drive</source>
        <translation>4 Wheel Drive</translation>
    </message>
    <message id="IDS_ZR_MANUAL">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="IDS_ZR_ABOUT">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGRATIO">
        <source>Calibrating Ratio</source>
        <translation>Calibrating Ratio</translation>
    </message>
    <message id="IDS_ZR_LINESCANCELLED">
        <source>Setting of test lines cancelled.

If any test lines were set by accident, please set them again.</source>
        <translation>Setting of test lines cancelled.

If any test lines were set by accident, please set them again.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLED">
        <source>Calibration cancelled.

Previous calibration values still in use.</source>
        <translation>Calibration cancelled.

Previous calibration values still in use.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLEDUNSET">
        <source>Calibration cancelled.

The wheel speed ratios are still not calibrated.</source>
        <translation>Calibration cancelled.

The wheel speed ratios are still not calibrated.</translation>
    </message>
    <message id="IDS_ZR_READY">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="IDS_ZR_LOWSATS">
        <source>Low Sats</source>
        <translation>Low Sats</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTSFILE">
        <source>Save Results File</source>
        <translation>Save Results File</translation>
    </message>
    <message id="IDS_ZR_SELECTAUTOSAVE">
        <source>Select Autosave Results File</source>
        <translation>Select Autosave Results File</translation>
    </message>
    <message id="IDS_ZR_CONFIGDAMAGED">
        <source>The settings file %1 cannot be read (line %2); it is left as it is and the program goes on with its current settings</source>
        <translation>The settings file %1 cannot be read (line %2); it is left as it is and the program goes on with its current settings</translation>
    </message>
    <message id="IDS_ZR_ENTRANCESPEED">
        <source>Entrance Speed</source>
        <translation>Entrance Speed</translation>
    </message>
    <message id="IDS_ZR_WHEELSLIP">
        <source>Wheel Slip</source>
        <translation>Wheel Slip</translation>
    </message>
    <message id="IDS_ZR_APSPEED">
        <source>Zoreredar Speed*</source>
        <translation>Zoreredar Speed*</translation>
    </message>
    <message id="IDS_ZR_APDISTANCE">
        <source>Zoreredar Distance*</source>
        <translation>Zoreredar Distance*</translation>
    </message>
    <message id="IDS_ZR_APOCCURED">
        <source>Aquaplaning Occured</source>
        <translation>Aquaplaning Occured</translation>
    </message>
    <message id="IDS_ZR_VELOCITY">
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEEDLABEL">
        <source>Wheel Speed:</source>
        <translation>Wheel Speed:</translation>
    </message>
    <message id="IDS_ZR_RATIOLABEL">
        <source>Ratio:</source>
        <translation>Ratio:</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEED">
        <source>Wheel Speed</source>
        <translation>Wheel Speed</translation>
    </message>
    <message id="IDS_LW_CHART">
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message id="IDS_LW_AXIS">
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message id="IDS_LW_SERIES">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="IDS_LW_LINEWIDTH">
        <source>Line width</source>
        <translation>Line width</translation>
    </message>
    <message id="IDS_GCIRCLE">
        <source>G-circle</source>
        <translation>G-circle</translation>
    </message>
    <message id="IDS_CLOSEGCIRCLE">
        <source>Close G-circle</source>
        <translation>Close G-circle</translation>
    </message>
    <message id="IDS_NOZAVOCONNECTED">
        <source>No ZAVO connected</source>
        <translation>No ZAVO connected</translation>
    </message>
    <message id="IDS_NOCOMMS_TDLBOX">
        <source>No Tindrel connected</source>
        <translation>No Tindrel connected</translation>
    </message>
    <message id="IDS_AVERAGEIS">
        <source>Average heading</source>
        <translation>Average heading</translation>
    </message>
    <message id="IDS_ENTERAVERAGE">
        <source>Enter average heading of straight ahead</source>
        <translation>Enter average heading of straight ahead</translation>
    </message>
    <message id="IDS_STOPAUTO">
        <source>Press brake trigger to stop sampling</source>
        <translation>Press brake trigger to stop sampling</translation>
    </message>
    <message id="IDS_STARTAUTO">
        <source>Press brake trigger to start sampling</source>
        <translation>Press brake trigger to start sampling</translation>
    </message>
    <message id="IDS_AUTOSAMPLE">
        <source>Auto sample</source>
        <translation>Auto sample</translation>
    </message>
    <message id="IDS_CLEARAVERAGE">
        <source>Clear Average Heading</source>
        <translation>Clear Average Heading</translation>
    </message>
    <message id="IDS_DL_CAPTION">
        <source>Disk Logging</source>
        <translation>Disk Logging</translation>
    </message>
    <message id="IDS_DL_FILENAME">
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message id="IDS_SIZE">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="IDS_LOCATION">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="IDS_DL_START">
        <source>Start F2</source>
        <translation>Start F2</translation>
    </message>
    <message id="IDS_DL_STOP">
        <source>Stop F3</source>
        <translation>Stop F3</translation>
    </message>
    <message id="IDS_DL_GRAPH">
        <source>Graph Last File F5</source>
        <translation>Graph Last File F5</translation>
    </message>
    <message id="IDS_DL_NEWFILE">
        <source>New File F7</source>
        <translation>New File F7</translation>
    </message>
    <message id="IDS_DL_FILTER">
        <source>Filter &amp;&amp;
Rescan F8</source>
        <translation>Filter &amp;&amp;
Rescan F8</translation>
    </message>
    <message id="IDS_DL_AUTOFILTER">
        <source>Auto Filter and scan</source>
        <translation>Auto Filter and scan</translation>
    </message>
    <message id="IDS_DL_LOGCONTINUOUS">
        <source>Log Continuously</source>
        <translation>Log Continuously</translation>
    </message>
    <message id="IDS_DL_ENABLEVOICE">
        <source>Enable Voice Tagging</source>
        <translation>Enable Voice Tagging</translation>
    </message>
    <message id="IDS_DL_VOICETAGGING">
        <source>Voice Tagging</source>
        <translation>Voice Tagging</translation>
    </message>
    <message id="IDS_DL_RECORD">
        <source>Record F12</source>
        <translation>Record F12</translation>
    </message>
    <message id="IDS_DL_STOPRECORD">
        <source>Stop F12</source>
        <translation>Stop F12</translation>
    </message>
    <message id="IDS_DL_WAITINGCOMMS">
        <source>Waiting for comms</source>
        <translation>Waiting for comms</translation>
    </message>
    <message id="IDS_DL_STOPPED">
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message id="IDS_LOGGING">
        <source>Logging</source>
        <translation>Logging</translation>
    </message>
    <message id="IDS_WAITINGMOVE">
        <source>Waiting for movement</source>
        <translation>Waiting for movement</translation>
    </message>
    <message id="IDS_CANTCREATEDIR">
        <source>Unable to create directory</source>
        <translation>Unable to create directory</translation>
    </message>
    <message id="IDS_BYTES">
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message id="IDS_CANTAPPEND">
        <source>Unable to append to file</source>
        <translation>Unable to append to file</translation>
    </message>
    <message id="IDS_CLOSEWARNING">
        <source>Closing PC file manager will disable the logging of serial comms
Are you sure you want to close PC file manager?</source>
        <translation>Closing PC file manager will disable the logging of serial comms
Are you sure you want to close PC file manager?</translation>
    </message>
    <message id="IDS_CONFIRMATION">
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message id="IDS_INVALIDNAME">
        <source>is not a valid filename</source>
        <translation>is not a valid filename</translation>
    </message>
    <message id="IDS_NAMESET">
        <source>Filename set</source>
        <translation>Filename set</translation>
    </message>
    <message id="IDS_DL_ENTERNAME">
        <source>Enter new file name</source>
        <translation>Enter new file name</translation>
    </message>
    <message id="IDS_FILEEXTAUTOMATIC">
        <source>File extension will be added automatically</source>
        <translation>File extension will be added automatically</translation>
    </message>
    <message id="IDS_DL_WRITEFAILED">
        <source>Logging stopped; the lines written so far are kept. Unable to write to</source>
        <translation>Logging stopped; the lines written so far are kept. Unable to write to</translation>
    </message>
    <message id="IDS_DL_VOICEFAILED">
        <source>Unable to record the voice tag</source>
        <translation>Unable to record the voice tag</translation>
    </message>
    <message id="IDS_DL_FILTERFAILED">
        <source>The file could not be filtered</source>
        <translation>The file could not be filtered</translation>
    </message>
    <message id="IDS_DL_NOTHINGLOGGED">
        <source>Nothing has been logged yet: there is no file to graph.</source>
        <translation>Nothing has been logged yet: there is no file to graph.</translation>
    </message>
    <message id="IDS_KS_CUSTOMTEST">
        <source>Custom Test</source>
        <translation>Custom Test</translation>
    </message>
    <message id="IDS_KS_STARTSPEED">
        <source>Start speed</source>
        <translation>Start speed</translation>
    </message>
    <message id="IDS_KS_ENDSPEED">
        <source>End speed</source>
        <translation>End speed</translation>
    </message>
    <message id="IDS_KS_ENDDISTANCE">
        <source>End distance</source>
        <translation>End distance</translation>
    </message>
    <message id="IDS_KS_USEENDSPEED">
        <source>Use end speed</source>
        <translation>Use end speed</translation>
    </message>
    <message id="IDS_KS_USEENDDISTANCE">
        <source>Use end distance</source>
        <translation>Use end distance</translation>
    </message>
    <message id="IDS_KS_SCAN">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="IDS_VMAX">
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message id="IDS_QTRMILE">
        <source>Qtr. mile</source>
        <translation>Qtr. mile</translation>
    </message>
    <message id="IDS_CUSTOM">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="IDS_STARTINVALID">
        <source>Start speed is not a valid number</source>
        <translation>Start speed is not a valid number</translation>
    </message>
    <message id="IDS_ENDINVALID">
        <source>End speed is not a valid number</source>
        <translation>End speed is not a valid number</translation>
    </message>
    <message id="IDS_DISTINVALID">
        <source>End distance is not a valid number</source>
        <translation>End distance is not a valid number</translation>
    </message>
    <message id="IDS_STARTMUSTBEGREATER">
        <source>Start speed must be greater than end speed</source>
        <translation>Start speed must be greater than end speed</translation>
    </message>
    <message id="IDS_DISTANCEZERO">
        <source>Distance must be greater than zero</source>
        <translation>Distance must be greater than zero</translation>
    </message>
    <message id="IDS_STARTMUSTBELESS">
        <source>Start speed must be less than end speed</source>
        <translation>Start speed must be less than end speed</translation>
    </message>
    <message id="IDS_VALUEERROR">
        <source>Invalid data entered for Value parameter in M</source>
        <translation>Invalid data entered for Value parameter in M</translation>
    </message>
    <message id="IDS_REPORTGENERATORSETTINGS">
        <source>Report Generator Settings</source>
        <translation>Report Generator Settings</translation>
    </message>
    <message id="IDS_STARTOFTEST">
        <source>Start of Test</source>
        <translation>Start of Test</translation>
    </message>
    <message id="IDS_ENDOFTEST">
        <source>End of Test</source>
        <translation>End of Test</translation>
    </message>
    <message id="IDS_TESTLINE">
        <source>Test Line</source>
        <translation>Test Line</translation>
    </message>
    <message id="IDS_COLUMNAVERAGE">
        <source>Column Average</source>
        <translation>Column Average</translation>
    </message>
    <message id="IDS_COLUMN">
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message id="IDS_NAME_LABEL">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="IDS_SMOOTH_LEVEL_WARNING">
        <source>Please enter a smooth level of 1 or more</source>
        <translation>Please enter a smooth level of 1 or more</translation>
    </message>
    <message id="IDS_RADIUS_WARNING">
        <source>Please enter a maximum radius above 0</source>
        <translation>Please enter a maximum radius above 0</translation>
    </message>
    <message id="IDS_ENTERMAXRADIUS">
        <source>Enter maximum radius</source>
        <translation>Enter maximum radius</translation>
    </message>
    <message id="IDS_ENTERSMOOTHLEVEL">
        <source>Enter GPS heading smooth level</source>
        <translation>Enter GPS heading smooth level</translation>
    </message>
    <message id="IDS_NOTEPAD">
        <source>Notepad</source>
        <translation>Notepad</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARAY">
        <source>Tindrel Summary</source>
        <translation>Tindrel Summary</translation>
    </message>
    <message id="IDS_ZAVO_SUMMARY">
        <source>ZAVO Summary</source>
        <translation>ZAVO Summary</translation>
    </message>
    <message id="IDS_TDLBOXSETTINGS">
        <source>Tindrel Settings</source>
        <translation>Tindrel Settings</translation>
    </message>
    <message id="IDS_UNDQMODULES">
        <source>UNDQ Modules</source>
        <translation>UNDQ Modules</translation>
    </message>
    <message id="IDS_EMAIL">
        <source>email</source>
        <translation>email</translation>
    </message>
    <message id="IDS_CLOSESUMMARY">
        <source>Close Summary</source>
        <translation>Close Summary</translation>
    </message>
    <message id="IDS_EXPANDSECTION">
        <source>Click on section heading to expand</source>
        <translation>Click on section heading to expand</translation>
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
        <translation>Hardware Revision</translation>
    </message>
    <message id="IDS_LOGRATE">
        <source>Log Rate</source>
        <translation>Log Rate</translation>
    </message>
    <message id="IDS_LOGCONDITIONS">
        <source>Log Conditions</source>
        <translation>Log Conditions</translation>
    </message>
    <message id="IDS_LOGCONTINUOUS">
        <source>Log continuously</source>
        <translation>Log continuously</translation>
    </message>
    <message id="IDS_LOGADVANCED">
        <source>Advanced log options</source>
        <translation>Advanced log options</translation>
    </message>
    <message id="IDS_LOGWHENMOVING">
        <source>Log only when moving</source>
        <translation>Log only when moving</translation>
    </message>
    <message id="IDS_MEMFREE">
        <source>Memory Free</source>
        <translation>Memory Free</translation>
    </message>
    <message id="IDS_GPSVERSION">
        <source>GPS Version</source>
        <translation>GPS Version</translation>
    </message>
    <message id="IDS_GPSOPTIMISATION">
        <source>GPS Optimisation</source>
        <translation>GPS Optimisation</translation>
    </message>
    <message id="IDS_LOWDYNAMICS">
        <source>Low Dynamics</source>
        <translation>Low Dynamics</translation>
    </message>
    <message id="IDS_HIGHDYNAMICS">
        <source>High Dynamics</source>
        <translation>High Dynamics</translation>
    </message>
    <message id="IDS_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_SERIALOUTPUT">
        <source>Serial Output</source>
        <translation>Serial Output</translation>
    </message>
    <message id="IDS_NONEFOUND">
        <source>None Found</source>
        <translation>None Found</translation>
    </message>
    <message id="IDS_ARRANGEHINT">
        <source>Click and drag any of the windows to a desired position within the available screen area, shown with a black background</source>
        <translation>Click and drag any of the windows to a desired position within the available screen area, shown with a black background</translation>
    </message>
    <message id="IDS_WAYLANDPLACES">
        <source>The window system places the windows itself: they cannot be arranged here.</source>
        <translation>The window system places the windows itself: they cannot be arranged here.</translation>
    </message>
    <message id="IDS_LOADINGARRANGEWINDOWS">
        <source>Calculating window positions</source>
        <translation>Calculating window positions</translation>
    </message>
    <message id="IDS_SETSECTORSTART">
        <source>Set Sector Start (1-6)</source>
        <translation>Set Sector Start (1-6)</translation>
    </message>
    <message id="IDS_SETSECTOREND">
        <source>Set Sector End (Shift + 1-6)</source>
        <translation>Set Sector End (Shift + 1-6)</translation>
    </message>
    <message id="IDS_CLEARSECTORSITEM">
        <source>Clear All (Shift + C)</source>
        <translation>Clear All (Shift + C)</translation>
    </message>
    <message id="IDS_DRIFTMODE">
        <source>Drift Mode</source>
        <translation>Drift Mode</translation>
    </message>
    <message id="IDS_ACCUMULATIVESPLIT">
        <source>Split Line</source>
        <translation>Split Line</translation>
    </message>
    <message id="IDS_REPLAY">
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message id="IDS_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Clear Results</translation>
    </message>
    <message id="IDS_EXPORTRESULTS">
        <source>Export Results</source>
        <translation>Export Results</translation>
    </message>
    <message id="IDS_ACCEL">
        <source>Accel results</source>
        <translation>Accel results</translation>
    </message>
    <message id="IDS_DECEL">
        <source>Decel results</source>
        <translation>Decel results</translation>
    </message>
    <message id="IDS_SETSECTORS">
        <source>Please set a sector start/end point</source>
        <translation>Please set a sector start/end point</translation>
    </message>
    <message id="IDS_PEAKANGLE">
        <source>Peak Drift</source>
        <translation>Peak Drift</translation>
    </message>
    <message id="IDS_AVGG">
        <source>Average G</source>
        <translation>Average G</translation>
    </message>
    <message id="IDS_AVGSPEED">
        <source>Average Speed</source>
        <translation>Average Speed</translation>
    </message>
    <message id="IDS_SCORE">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="IDS_STOPREPLAY">
        <source>Stop Replay</source>
        <translation>Stop Replay</translation>
    </message>
    <message id="IDS_SETSECTORSTARTINFO">
        <source>To set sector start point, position cursor on main graph and press sector number key</source>
        <translation>To set sector start point, position cursor on main graph and press sector number key</translation>
    </message>
    <message id="IDS_SETSECTORENDINFO">
        <source>To set sector end point, position cursor on main graph and press shift + sector number key</source>
        <translation>To set sector end point, position cursor on main graph and press shift + sector number key</translation>
    </message>
    <message id="IDS_CLEARSECTORS">
        <source>Clear all sector information?</source>
        <translation>Clear all sector information?</translation>
    </message>
    <message id="IDS_SECTORSCLEARED">
        <source>Sector information has been cleared</source>
        <translation>Sector information has been cleared</translation>
    </message>
    <message id="IDS_NOSTARTSET">
        <source>No Start/finish line set.</source>
        <translation>No Start/finish line set.</translation>
    </message>
    <message id="IDS_SETSTARTORLOADFILE">
        <source>Either move the cursor in the graph window to the desired point and press the spacebar, or load in a split file.</source>
        <translation>Either move the cursor in the graph window to the desired point and press the spacebar, or load in a split file.</translation>
    </message>
    <message id="IDS_DRIFTGCAPTION">
        <source>Drift G</source>
        <translation>Drift G</translation>
    </message>
    <message id="IDS_DRIFTMETERCAPTION">
        <source>Drift Meter</source>
        <translation>Drift Meter</translation>
    </message>
    <message id="IDS_DRIFTRESULTSCAPTION">
        <source>Drift Results</source>
        <translation>Drift Results</translation>
    </message>
    <message id="IDS_DRIFTANGLECAPTION">
        <source>Drift Angle °</source>
        <translation>Drift Angle °</translation>
    </message>
    <message id="IDS_TERM_CONNECT">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="IDS_TERM_DISCONNECT">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="IDS_TERM_CLEARSCREEN">
        <source>Clear Screen</source>
        <translation>Clear Screen</translation>
    </message>
    <message id="IDS_TERM_LOG">
        <source>Log serial data</source>
        <translation>Log serial data</translation>
    </message>
    <message id="IDS_TERM_STOPLOG">
        <source>Stop logging</source>
        <translation>Stop logging</translation>
    </message>
    <message id="IDS_TERM_ASCIICHART">
        <source>Ascii Chart</source>
        <translation>Ascii Chart</translation>
    </message>
    <message id="IDS_TERM_CLOSE">
        <source>Close Terminal</source>
        <translation>Close Terminal</translation>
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
        <translation>None</translation>
    </message>
    <message id="IDS_TERM_DEC">
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message id="IDS_TERM_BINARY">
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message id="IDS_TERM_TOTALCHARS">
        <source>Total Chars Received :</source>
        <translation>Total Chars Received :</translation>
    </message>
    <message id="IDS_TERM_COUNTER">
        <source>Counter :</source>
        <translation>Counter :</translation>
    </message>
    <message id="IDS_TERM_RESETCOUNTERS">
        <source>Reset Counters</source>
        <translation>Reset Counters</translation>
    </message>
    <message id="IDS_TERM_ENABLECOUNTERS">
        <source>Enable Counters</source>
        <translation>Enable Counters</translation>
    </message>
    <message id="IDS_TERM_SEND">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="IDS_TERM_ADDTOLIST">
        <source>Add to List</source>
        <translation>Add to List</translation>
    </message>
    <message id="IDS_TERM_LINEEND_NONE">
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
    <message id="IDS_TERM_PERIODIC">
        <source>Send periodically</source>
        <translation>Send periodically</translation>
    </message>
    <message id="IDS_TERM_REPEATEDLY">
        <source>Send Repeatedly</source>
        <translation>Send Repeatedly</translation>
    </message>
    <message id="IDS_TERM_TRANSMITDELAY">
        <source>Transmit Delay - </source>
        <translation>Transmit Delay - </translation>
    </message>
    <message id="IDS_TERM_TXERROR">
        <source>Error in text to transmit</source>
        <translation>Error in text to transmit</translation>
    </message>
    <message id="IDS_TERM_OUTPUTSTILLOFF">
        <source>The logger's serial data is still switched off, so no live data can arrive. Open the Terminal and send &quot;serial data ON&quot;, or switch the logger off and on again.</source>
        <translation>The logger's serial data is still switched off, so no live data can arrive. Open the Terminal and send &quot;serial data ON&quot;, or switch the logger off and on again.</translation>
    </message>
    <message id="IDS_TERM_LISTTOOLONG">
        <source>The transmit list file %1 holds more than the list takes (%2 entries, %3 MB): the lines beyond were not loaded.</source>
        <translation>The transmit list file %1 holds more than the list takes (%2 entries, %3 MB): the lines beyond were not loaded.</translation>
    </message>
    <message id="IDS_TERM_TEXTFILTER">
        <source>Text Document</source>
        <translation>Text Document</translation>
    </message>
    <message id="IDS_TERM_OVERWRITE">
        <source>Do you wish to overwrite it ?</source>
        <translation>Do you wish to overwrite it ?</translation>
    </message>
    <message id="IDS_TERM_LOGFAILED">
        <source>The terminal log could not be written and has been stopped:</source>
        <translation>The terminal log could not be written and has been stopped:</translation>
    </message>
    <message id="IDS_BAUDRATE">
        <source>Baud Rate</source>
        <translation>Baud Rate</translation>
    </message>
    <message id="IDS_FORMATCF">
        <source>Format Compact Flash</source>
        <translation>Format Compact Flash</translation>
    </message>
    <message id="IDS_FORMATMMC">
        <source>Format MMC</source>
        <translation>Format MMC</translation>
    </message>
    <message id="IDS_KS_CAPTION">
        <source>Format Disk</source>
        <translation>Format Disk</translation>
    </message>
    <message id="IDS_KS_LABEL1">
        <source>Select Compact Flash drive from list</source>
        <translation>Select Compact Flash drive from list</translation>
    </message>
    <message id="IDS_KS_NOCARD">
        <source>No removable card was found. Put the card in its reader and open this window again.</source>
        <translation>No removable card was found. Put the card in its reader and open this window again.</translation>
    </message>
    <message id="IDS_FORMATTING">
        <source>Formatting please wait...</source>
        <translation>Formatting please wait...</translation>
    </message>
    <message id="IDS_BPS">
        <source>bytes per sector</source>
        <translation>bytes per sector</translation>
    </message>
    <message id="IDS_NODISK">
        <source>No Disk</source>
        <translation>No Disk</translation>
    </message>
    <message id="IDS_FORMATSURE">
        <source>Format %1: Are you sure?</source>
        <translation>Format %1: Are you sure?</translation>
    </message>
    <message id="IDS_DISKSIZEFAILED">
        <source>Unable to read disk size.  Format failed</source>
        <translation>Unable to read disk size.  Format failed</translation>
    </message>
    <message id="IDS_FORMATCOMPLETE">
        <source>Format Complete</source>
        <translation>Format Complete</translation>
    </message>
    <message id="IDS_FORMATFAILED">
        <source>Format Failed</source>
        <translation>Format Failed</translation>
    </message>
    <message id="IDS_FORMATAGAIN">
        <source>The card must be formatted again before a logger can use it.</source>
        <translation>The card must be formatted again before a logger can use it.</translation>
    </message>
    <message id="IDS_FORMATCANCELLED">
        <source>Format cancelled.</source>
        <translation>Format cancelled.</translation>
    </message>
    <message id="IDS_FORMATSTOPPING">
        <source>Stopping after the current attempt...</source>
        <translation>Stopping after the current attempt...</translation>
    </message>
    <message id="IDS_NOMKFS">
        <source>The program mkfs.fat was not found. Install the package dosfstools to format cards.</source>
        <translation>The program mkfs.fat was not found. Install the package dosfstools to format cards.</translation>
    </message>
    <message id="IDS_NORIGHTS">
        <source>You may not write to %1 and pkexec is not installed. Install pkexec (package pkexec) or ask your administrator for write access to the card.</source>
        <translation>You may not write to %1 and pkexec is not installed. Install pkexec (package pkexec) or ask your administrator for write access to the card.</translation>
    </message>
    <message id="IDS_NOTAUTHORISED">
        <source>Formatting %1 was not authorised.</source>
        <translation>Formatting %1 was not authorised.</translation>
    </message>
    <message id="IDS_CARDBUSY">
        <source>The card is in use at %1 and could not be unmounted. Close the programs and windows that use it, then try again.</source>
        <translation>The card is in use at %1 and could not be unmounted. Close the programs and windows that use it, then try again.</translation>
    </message>
    <message id="IDS_UNMOUNTFAILED">
        <source>The card could not be unmounted: %1</source>
        <translation>The card could not be unmounted: %1</translation>
    </message>
    <message id="IDS_CARDLISTFAILED">
        <source>The list of drives could not be read (lsblk).</source>
        <translation>The list of drives could not be read (lsblk).</translation>
    </message>
    <message id="IDS_CIRCUITTRACK">
        <source>Circuit Track</source>
        <translation>Circuit Track</translation>
    </message>
    <message id="IDS_BACKGROUNDIMAGE">
        <source>Background Image</source>
        <translation>Background Image</translation>
    </message>
    <message id="IDS_BITMAPFILES">
        <source>Bitmap pictures</source>
        <translation>Bitmap pictures</translation>
    </message>
    <message id="IDS_GATEFEWPOSITIONS">
        <source>Not enough positions yet to set a gate. Drive on and try again.</source>
        <translation>Not enough positions yet to set a gate. Drive on and try again.</translation>
    </message>
    <message id="IDS_GATENOTMOVING">
        <source>The vehicle is not moving: a gate takes its direction from the last ten positions.</source>
        <translation>The vehicle is not moving: a gate takes its direction from the last ten positions.</translation>
    </message>
    <message id="IDS_LAP">
        <source>Lap</source>
        <translation>Lap</translation>
    </message>
    <message id="IDS_LASTSECTOR">
        <source>Last Sector</source>
        <translation>Last Sector</translation>
    </message>
    <message id="IDS_LAPCUT">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="IDS_LAPUNFINISHED">
        <source>Unfinished</source>
        <translation>Unfinished</translation>
    </message>
    <message id="IDS_SPLITTIMES">
        <source>Split Times</source>
        <translation>Split Times</translation>
    </message>
    <message id="IDS_REPLAYFILE">
        <source>Replay File</source>
        <translation>Replay File</translation>
    </message>
    <message id="IDS_REPLAYINGFILE">
        <source>Replaying file</source>
        <translation>Replaying file</translation>
    </message>
    <message id="IDS_RESETDATA">
        <source>Reset Data</source>
        <translation>Reset Data</translation>
    </message>
    <message id="IDS_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Replay Speed</translation>
    </message>
    <message id="IDS_QUICKSCAN">
        <source>Quick Scan</source>
        <translation>Quick Scan</translation>
    </message>
    <message id="IDS_SCREENUPDATEDELAY">
        <source>Screen Update Delay</source>
        <translation>Screen Update Delay</translation>
    </message>
    <message id="IDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Split Time from Start / Finish</translation>
    </message>
    <message id="IDS_OVERLAY">
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message id="IDS_LINETHICKNESS">
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
    <message id="IDS_MANUALSCALE">
        <source>Manual Scale</source>
        <translation>Manual Scale</translation>
    </message>
    <message id="IDS_AUTOCENTRE">
        <source>Auto Centre</source>
        <translation>Auto Centre</translation>
    </message>
    <message id="IDS_SHOWDIRECTION">
        <source>Show Direction</source>
        <translation>Show Direction</translation>
    </message>
    <message id="IDS_SAVELAPTIMES">
        <source>Save Lap Times</source>
        <translation>Save Lap Times</translation>
    </message>
    <message id="IDS_LAPTIMES">
        <source>Lap Times</source>
        <translation>Lap Times</translation>
    </message>
    <message id="IDS_EXPORTCIRCUITTRACK">
        <source>Export Circuit Track</source>
        <translation>Export Circuit Track</translation>
    </message>
    <message id="IDS_CLOSEREALTIMEPLOT">
        <source>Close Real Time Plot</source>
        <translation>Close Real Time Plot</translation>
    </message>
    <message id="IDS_NOBASEPOINT">
        <source>Base point has not been calculated</source>
        <translation>Base point has not been calculated</translation>
    </message>
    <message id="IDS_WAITFORCOMMS">
        <source>Please wait for comms to establish</source>
        <translation>Please wait for comms to establish</translation>
    </message>
    <message id="IDS_LAPCSVFILTER">
        <source>commas separated values</source>
        <translation>commas separated values</translation>
    </message>
    <message id="IDS_TEXTFILTER">
        <source>Text File</source>
        <translation>Text File</translation>
    </message>
    <message id="IDS_SAVE_IMUKFSTATUS">
        <source>RMS Position Error</source>
        <translation>RMS Position Error</translation>
    </message>
    <message id="IDS_GETGPSSPEED">
        <source>Request GPS Speed</source>
        <translation>Request GPS Speed</translation>
    </message>
    <message id="IDS_SETLOGSPEED">
        <source>Set CF Log Speed</source>
        <translation>Set CF Log Speed</translation>
    </message>
    <message id="IDS_CF_LOG_SPEEDFAIL">
        <source>An error occurred whilst setting CF log rate</source>
        <translation>An error occurred whilst setting CF log rate</translation>
    </message>
    <message id="IDS_GETLOGSPEED">
        <source>Request CF Log Speed</source>
        <translation>Request CF Log Speed</translation>
    </message>
    <message id="IDS_SETSTOPDELAY">
        <source>Set Stop Log Delay</source>
        <translation>Set Stop Log Delay</translation>
    </message>
    <message id="IDS_STOPDELAYFAIL">
        <source>An error occurred whilst setting stop log delay</source>
        <translation>An error occurred whilst setting stop log delay</translation>
    </message>
    <message id="IDS_GETSTOPDELAY">
        <source>Request Stop Log Delay</source>
        <translation>Request Stop Log Delay</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE">
        <source>Setting CAN mode</source>
        <translation>Setting CAN mode</translation>
    </message>
    <message id="IDS_ZVL_CANMSG_FAIL">
        <source>An error occurred whilst setting Corvantis CAN messages</source>
        <translation>An error occurred whilst setting Corvantis CAN messages</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE_FAIL">
        <source>An error occurred whilst setting CAN us mode</source>
        <translation>An error occurred whilst setting CAN us mode</translation>
    </message>
    <message id="IDS_GET_CORVANTISMODE">
        <source>Reading CAN mode</source>
        <translation>Reading CAN mode</translation>
    </message>
    <message id="IDS_SET_CANTXID">
        <source>Setting Corvantis CAN Tx Identifiers</source>
        <translation>Setting Corvantis CAN Tx Identifiers</translation>
    </message>
    <message id="IDS_GET_CANTXID">
        <source>Reading Corvantis CAN Tx Identifiers</source>
        <translation>Reading Corvantis CAN Tx Identifiers</translation>
    </message>
    <message id="IDS_SET_TDLCANTXID">
        <source>Setting UNDQ CAN Tx Identifiers</source>
        <translation>Setting UNDQ CAN Tx Identifiers</translation>
    </message>
    <message id="IDS_GET_TDLCANTXID">
        <source>Reading UNDQ CAN Tx Identifiers</source>
        <translation>Reading UNDQ CAN Tx Identifiers</translation>
    </message>
    <message id="IDS_CANTXID_FAIL">
        <source>An error occurred whilst downloading Corvantis CAN Tx Identifiers</source>
        <translation>An error occurred whilst downloading Corvantis CAN Tx Identifiers</translation>
    </message>
    <message id="IDS_TDLCANTXID_FAIL">
        <source>An error occurred whilst downloading UNDQ CAN Tx Identifiers</source>
        <translation>An error occurred whilst downloading UNDQ CAN Tx Identifiers</translation>
    </message>
    <message id="IDS_SET_CANBAUD">
        <source>Set CAN Baud Rate</source>
        <translation>Set CAN Baud Rate</translation>
    </message>
    <message id="IDS_GET_CANBAUD">
        <source>Read CAN Baud Rate</source>
        <translation>Read CAN Baud Rate</translation>
    </message>
    <message id="IDS_SET_CANBAUD_FAIL">
        <source>An error occurred whilst setting the CAN baud rate</source>
        <translation>An error occurred whilst setting the CAN baud rate</translation>
    </message>
    <message id="IDS_BUSSWITCHFAIL">
        <source>Failed to switch Corvantis Bus</source>
        <translation>Failed to switch Corvantis Bus</translation>
    </message>
    <message id="IDS_TDLBUSSWITCHFAIL">
        <source>Failed to switch UNDQ Bus</source>
        <translation>Failed to switch UNDQ Bus</translation>
    </message>
    <message id="IDS_SETLOGOPTIONS">
        <source>Set Log Options</source>
        <translation>Set Log Options</translation>
    </message>
    <message id="IDS_LOGOPTIONFAIL">
        <source>An error occurred whilst updating log options</source>
        <translation>An error occurred whilst updating log options</translation>
    </message>
    <message id="IDS_GETLOGOPTIONS">
        <source>Request Log Options</source>
        <translation>Request Log Options</translation>
    </message>
    <message id="IDS_SETLOGWHENMOVE">
        <source>Set Log Only When Moving</source>
        <translation>Set Log Only When Moving</translation>
    </message>
    <message id="IDS_LOGWHENMOVINGFAIL">
        <source>An error occurred whilst setting Log only when moving</source>
        <translation>An error occurred whilst setting Log only when moving</translation>
    </message>
    <message id="IDS_GETLOGWHENMOVE">
        <source>Request Log Only When Moving</source>
        <translation>Request Log Only When Moving</translation>
    </message>
    <message id="IDS_SETKALMANFILTER">
        <source>Set Kalman Filter Settings</source>
        <translation>Set Kalman Filter Settings</translation>
    </message>
    <message id="IDS_GETKALMANFILTER">
        <source>Get Kalman Filter Settings</source>
        <translation>Get Kalman Filter Settings</translation>
    </message>
    <message id="IDS_KALMANFILTERFAIL">
        <source>An error occurred whilst setting the Kalman filter</source>
        <translation>An error occurred whilst setting the Kalman filter</translation>
    </message>
    <message id="IDS_SERIALRATEFAIL">
        <source>An error occurred whilst setting the serial update rate</source>
        <translation>An error occurred whilst setting the serial update rate</translation>
    </message>
    <message id="IDS_IMUKALMANFAIL">
        <source>Failed to apply setting for using IMU-based Kalman filter</source>
        <translation>Failed to apply setting for using IMU-based Kalman filter</translation>
    </message>
    <message id="IDS_SET_GPSFORMAT">
        <source>Setting GPS Format</source>
        <translation>Setting GPS Format</translation>
    </message>
    <message id="IDS_GET_GPSFORMAT">
        <source>Reading GPS Format</source>
        <translation>Reading GPS Format</translation>
    </message>
    <message id="IDS_GPSFORMAT_FAIL">
        <source>An error occurred shilst setting GPS Format</source>
        <translation>An error occurred shilst setting GPS Format</translation>
    </message>
    <message id="IDS_FAILEDTOWRITECANTERMINATIONDATA">
        <source>An error occurred trying to write CAN termination data</source>
        <translation>An error occurred trying to write CAN termination data</translation>
    </message>
    <message id="IDS_LOGCHANNELS">
        <source>Requesting Log Channel Information</source>
        <translation>Requesting Log Channel Information</translation>
    </message>
    <message id="IDS_SETLOGCHANNELS">
        <source>Setting Log Channel Information</source>
        <translation>Setting Log Channel Information</translation>
    </message>
    <message id="IDS_MEMLOGGED_ERROR">
        <source>An error occurred whilst reading length of logged memory</source>
        <translation>An error occurred whilst reading length of logged memory</translation>
    </message>
    <message id="IDS_UPDATELOGCHANNELSERROR">
        <source>An error occurred whilst updating the log channel information</source>
        <translation>An error occurred whilst updating the log channel information</translation>
    </message>
    <message id="IDS_NORESPONSE_MEMREAD">
        <source>No response to memory read</source>
        <translation>No response to memory read</translation>
    </message>
    <message id="IDS_TOOMANYLOGCHANNELS">
        <source>No more than 32 module channels can be logged; untick some channels and try again</source>
        <translation>No more than 32 module channels can be logged; untick some channels and try again</translation>
    </message>
    <message id="IDS_UPLOADVOLTAGE">
        <source>Requesting voltage settings</source>
        <translation>Requesting voltage settings</translation>
    </message>
    <message id="IDS_UPLOADFREQUENCY">
        <source>Requesting frequency settings</source>
        <translation>Requesting frequency settings</translation>
    </message>
    <message id="IDS_OUTPUTADDRESSUNKNOWN">
        <source>The logger's hardware revision is not known, so its outputs cannot be read or written. Read the logger's set-up again.</source>
        <translation>The logger's hardware revision is not known, so its outputs cannot be read or written. Read the logger's set-up again.</translation>
    </message>
    <message id="IDS_LEVELOUTPUTFAIL">
        <source>An error occurred whilst writing the level output settings</source>
        <translation>An error occurred whilst writing the level output settings</translation>
    </message>
    <message id="IDS_LEVELSOURCELOST">
        <source>The module channel driving the level output is no longer logged; the level output has been switched off</source>
        <translation>The module channel driving the level output is no longer logged; the level output has been switched off</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGENTER">
        <source>An error occurred whilst trying to enter test mode</source>
        <translation>An error occurred whilst trying to enter test mode</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGLEAVE">
        <source>An error occurred whilst trying to leave test mode</source>
        <translation>An error occurred whilst trying to leave test mode</translation>
    </message>
    <message id="IDS_FAILEDDEBUGVELOCITY">
        <source>Failed to set debug velocity</source>
        <translation>Failed to set debug velocity</translation>
    </message>
    <message id="IDS_READING_CAN_NAMES">
        <source>Reading available CAN channel names</source>
        <translation>Reading available CAN channel names</translation>
    </message>
    <message id="IDS_READING_CAN_MODULES">
        <source>Reading CAN Modules</source>
        <translation>Reading CAN Modules</translation>
    </message>
    <message id="IDS_LATACCYAW">
        <source>LatAcc from Yaw Sensor</source>
        <translation>LatAcc from Yaw Sensor</translation>
    </message>
    <message id="IDS_RGRID_RESULTSFORMAT">
        <source>Results Format</source>
        <translation>Results Format</translation>
    </message>
    <message id="IDS_RGRID_OUTPUTFORMAT">
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_TXT">
        <source>ASCii text file</source>
        <translation>ASCii text file</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_CSV">
        <source>CSV comma delimited</source>
        <translation>CSV comma delimited</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_XLS">
        <source>XLS Excel format</source>
        <translation>XLS Excel format</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_HTML">
        <source>HTML file</source>
        <translation>HTML file</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_DOC">
        <source>DOC word file</source>
        <translation>DOC word file</translation>
    </message>
    <message id="IDS_RGRID_SAVERESULTS">
        <source>Save Results</source>
        <translation>Save Results</translation>
    </message>
    <message id="IDS_RGRID_VIEWLIVE">
        <source>View as Live Data</source>
        <translation>View as Live Data</translation>
    </message>
    <message id="IDS_RGRID_COLUMNTOMEMSTORE">
        <source>Assign column to memory store</source>
        <translation>Assign column to memory store</translation>
    </message>
    <message id="IDS_RGRID_INSERTCOLUMN">
        <source>Insert column</source>
        <translation>Insert column</translation>
    </message>
    <message id="IDS_RGRID_DELETECOLUMN">
        <source>Delete column</source>
        <translation>Delete column</translation>
    </message>
    <message id="IDS_RGRID_CLEARCOLUMN">
        <source>Clear column</source>
        <translation>Clear column</translation>
    </message>
    <message id="IDS_RGRID_CLEARALLCOLUMNS">
        <source>Clear all columns</source>
        <translation>Clear all columns</translation>
    </message>
    <message id="IDS_RGRID_COPY">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="IDS_RGRID_DELETEROW">
        <source>Delete Row</source>
        <translation>Delete Row</translation>
    </message>
    <message id="IDS_RGRID_VALUETOMEMSTORE">
        <source>Assign value to memory store</source>
        <translation>Assign value to memory store</translation>
    </message>
    <message id="IDS_NOLIVEFORSPDCOL">
        <source>Live data is not available for speed column parameters</source>
        <translation>Live data is not available for speed column parameters</translation>
    </message>
    <message id="IDS_CLEARALL">
        <source>Are you sure you want to clear all columns ?</source>
        <translation>Are you sure you want to clear all columns ?</translation>
    </message>
    <message id="IDS_USERTEXT">
        <source>User Text</source>
        <translation>User Text</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR">
        <source>Auto save directory does not exist.</source>
        <translation>Auto save directory does not exist.</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR2">
        <source>Please change auto save location in test set-up</source>
        <translation>Please change auto save location in test set-up</translation>
    </message>
    <message id="IDS_SPEED_START">
        <source>Speed Start</source>
        <translation>Speed Start</translation>
    </message>
    <message id="IDS_TRIGGER_START">
        <source>Trigger Start</source>
        <translation>Trigger Start</translation>
    </message>
    <message id="IDS_LINE_START">
        <source>Line Start</source>
        <translation>Line Start</translation>
    </message>
    <message id="IDS_MATHS_START">
        <source>Maths Start</source>
        <translation>Maths Start</translation>
    </message>
    <message id="IDS_SPEED_LINE">
        <source>Speed Line</source>
        <translation>Speed Line</translation>
    </message>
    <message id="IDS_DISTANCE_LINE">
        <source>Distance Line</source>
        <translation>Distance Line</translation>
    </message>
    <message id="IDS_TIME_LINE">
        <source>Time Line</source>
        <translation>Time Line</translation>
    </message>
    <message id="IDS_TRIGGER_LINE">
        <source>Trigger Line</source>
        <translation>Trigger Line</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE1">
        <source>Maths1&gt; Line</source>
        <translation>Maths1&gt; Line</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE1">
        <source>Maths1&lt; Line</source>
        <translation>Maths1&lt; Line</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE2">
        <source>Maths2&gt; Line</source>
        <translation>Maths2&gt; Line</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE2">
        <source>Maths2&lt; Line</source>
        <translation>Maths2&lt; Line</translation>
    </message>
    <message id="IDS_START_LINE">
        <source>Start Line</source>
        <translation>Start Line</translation>
    </message>
    <message id="IDS_FINISH_LINE">
        <source>Finish Line</source>
        <translation>Finish Line</translation>
    </message>
    <message id="IDS_SPLIT_LINE">
        <source>Split Line</source>
        <translation>Split Line</translation>
    </message>
    <message id="IDS_SPEED_END">
        <source>Speed End</source>
        <translation>Speed End</translation>
    </message>
    <message id="IDS_TRIGGER_END">
        <source>Trigger End</source>
        <translation>Trigger End</translation>
    </message>
    <message id="IDS_LINE_END">
        <source>Line End</source>
        <translation>Line End</translation>
    </message>
    <message id="IDS_DISTANCE_END">
        <source>Distance End</source>
        <translation>Distance End</translation>
    </message>
    <message id="IDS_TIME_END">
        <source>Time End</source>
        <translation>Time End</translation>
    </message>
    <message id="IDS_ACCEL_END">
        <source>End of Accel</source>
        <translation>End of Accel</translation>
    </message>
    <message id="IDS_TEST_RESET">
        <source>Test Reset</source>
        <translation>Test Reset</translation>
    </message>
    <message id="IDS_AVG">
        <source>Avg</source>
        <translation>Avg</translation>
    </message>
    <message id="IDS_STDDEV">
        <source>StDv</source>
        <translation>StDv</translation>
    </message>
    <message id="IDS_GRIDFULL">
        <source>Data Grid is full.  Please reset (F7)</source>
        <translation>Data Grid is full.  Please reset (F7)</translation>
    </message>
    <message id="IDS_REPGEN">
        <source>Report Generator</source>
        <translation>Report Generator</translation>
    </message>
    <message id="IDS_BRAKETEST">
        <source>Brake Test</source>
        <translation>Brake Test</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST">
        <source>Trigger Test</source>
        <translation>Trigger Test</translation>
    </message>
    <message id="IDS_CIRCUITTEST">
        <source>Circuit Test</source>
        <translation>Circuit Test</translation>
    </message>
    <message id="IDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Accel Test</translation>
    </message>
    <message id="IDS_ZEROZEROTEST">
        <source>0 - 0 Test</source>
        <translation>0 - 0 Test</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST_NAME">
        <source>Brake Trigger Test</source>
        <translation>Brake Trigger Test</translation>
    </message>
    <message id="IDS_ZEROTOZEROTEST_NAME">
        <source>Zero To Zero Test</source>
        <translation>Zero To Zero Test</translation>
    </message>
    <message id="IDS_SCANFILEF2">
        <source>Scan File F2</source>
        <translation>Scan File F2</translation>
    </message>
    <message id="IDS_STARTF2">
        <source>Start F2</source>
        <translation>Start F2</translation>
    </message>
    <message id="IDS_NOFILE">
        <source>Please load a file</source>
        <translation>Please load a file</translation>
    </message>
    <message id="IDS_MODIFIED">
        <source>modified</source>
        <translation>modified</translation>
    </message>
    <message id="IDS_TESTMODIFIED">
        <source>Current test set-up is not saved.</source>
        <translation>Current test set-up is not saved.</translation>
    </message>
    <message id="IDS_SAVE_TEST_QUERY">
        <source>Do you wish to save before modifying?</source>
        <translation>Do you wish to save before modifying?</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNWITHUSEBOXMESSAGE">
        <source>Cannot use include box with speed column tests.  Please remove before continuing.</source>
        <translation>Cannot use include box with speed column tests.  Please remove before continuing.</translation>
    </message>
    <message id="IDS_RG_LOADRUN">
        <source>Load into RepGen</source>
        <translation>Load into RepGen</translation>
    </message>
    <message id="IDS_RG_BATCHRUN">
        <source>Batch Run</source>
        <translation>Batch Run</translation>
    </message>
    <message id="IDS_RG_SAVERESULTS">
        <source>Save Results</source>
        <translation>Save Results</translation>
    </message>
    <message id="IDS_RG_PICKTEST">
        <source>Pick Test F4</source>
        <translation>Pick Test F4</translation>
    </message>
    <message id="IDS_RG_TESTSETUP">
        <source>Test Set-Up</source>
        <translation>Test Set-Up</translation>
    </message>
    <message id="IDS_RG_REPLAY1">
        <source>1 x Replay</source>
        <translation>1 x Replay</translation>
    </message>
    <message id="IDS_RG_REPLAY2">
        <source>2 x Replay</source>
        <translation>2 x Replay</translation>
    </message>
    <message id="IDS_RG_REPLAY5">
        <source>5 x Replay</source>
        <translation>5 x Replay</translation>
    </message>
    <message id="IDS_RG_MAXREPLAY">
        <source>Max Replay</source>
        <translation>Max Replay</translation>
    </message>
    <message id="IDS_RG_BATCHTEST">
        <source>Run Batch Test F6</source>
        <translation>Run Batch Test F6</translation>
    </message>
    <message id="IDS_RG_PAUSE">
        <source>Pause F3 </source>
        <translation>Pause F3 </translation>
    </message>
    <message id="IDS_RG_RESET">
        <source>Reset F7</source>
        <translation>Reset F7</translation>
    </message>
    <message id="IDS_RG_ASSIGNTEST">
        <source>Assign current test settings</source>
        <translation>Assign current test settings</translation>
    </message>
    <message id="IDS_RG_ASSIGNICON">
        <source>Assign icon</source>
        <translation>Assign icon</translation>
    </message>
    <message id="IDS_RG_RETURNDEFAULT">
        <source>Return to default</source>
        <translation>Return to default</translation>
    </message>
    <message id="IDS_RG_SPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Start / Finish &amp;&amp; Splits</translation>
    </message>
    <message id="IDS_RG_LOADSPLITS">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="IDS_RG_CLEARSPLITS">
        <source>Clear All (C)</source>
        <translation>Clear All (C)</translation>
    </message>
    <message id="IDS_RG_MAXSPLITS">
        <source>Set Maximum Number of splits</source>
        <translation>Set Maximum Number of splits</translation>
    </message>
    <message id="IDS_RG_SPLITNAMES">
        <source>Set Split Names</source>
        <translation>Set Split Names</translation>
    </message>
    <message id="IDS_RG_MATHS">
        <source>Maths Channel</source>
        <translation>Maths Channel</translation>
    </message>
    <message id="IDS_RG_PRINT">
        <source>Print Results</source>
        <translation>Print Results</translation>
    </message>
    <message id="IDS_RG_HIDEROWS">
        <source>Hide un-ticked rows</source>
        <translation>Hide un-ticked rows</translation>
    </message>
    <message id="IDS_RG_UNHIDEROWS">
        <source>Un-hide all rows</source>
        <translation>Un-hide all rows</translation>
    </message>
    <message id="IDS_RG_CLOSE">
        <source>Close RepGen</source>
        <translation>Close RepGen</translation>
    </message>
    <message id="IDS_COL_USE">
        <source>use</source>
        <translation>use</translation>
    </message>
    <message id="IDS_COL_RUN_NUM">
        <source>Run num</source>
        <translation>Run num</translation>
    </message>
    <message id="IDS_COL_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Trigger speed</translation>
    </message>
    <message id="IDS_COL_TIME">
        <source>Time(s)</source>
        <translation>Time(s)</translation>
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
        <translation>Corrtd dist</translation>
    </message>
    <message id="IDS_COL_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Graph run</translation>
    </message>
    <message id="IDS_NOLOGFILE">
        <source>No log file exists for this test, please ensure PC file manager is logging</source>
        <translation>No log file exists for this test, please ensure PC file manager is logging</translation>
    </message>
    <message id="IDS_RG_RUNNING">
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message id="IDS_SETUP">
        <source>ZAVO Set-up</source>
        <translation>ZAVO Set-up</translation>
    </message>
    <message id="IDS_TDLBOX_SETUP">
        <source>Tindrel Set-up</source>
        <translation>Tindrel Set-up</translation>
    </message>
    <message id="IDS_SUMMARYREAD">
        <source>Retrieving ZAVO Settings</source>
        <translation>Retrieving ZAVO Settings</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARY">
        <source>Retrieving Tindrel Settings</source>
        <translation>Retrieving Tindrel Settings</translation>
    </message>
    <message id="IDS_CANNAMES">
        <source>Retrieving CAN Channel Information</source>
        <translation>Retrieving CAN Channel Information</translation>
    </message>
    <message id="IDS_PORT_NOTAVAILABLE">
        <source>Serial port not available:</source>
        <translation>Serial port not available:</translation>
    </message>
    <message id="IDS_QUIETCMD">
        <source>Sending Quiet Command</source>
        <translation>Sending Quiet Command</translation>
    </message>
    <message id="IDS_NOISECMD">
        <source>Sending Noise Command</source>
        <translation>Sending Noise Command</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED">
        <source>In order to swap the Corvantis and Vehicle bus the ZAVOL will now automatically re-boot</source>
        <translation>In order to swap the Corvantis and Vehicle bus the ZAVOL will now automatically re-boot</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED_ZVLRP">
        <source>In order to configure the Vehicle bus the ZAVOLRP will now automatically re-boot</source>
        <translation>In order to configure the Vehicle bus the ZAVOLRP will now automatically re-boot</translation>
    </message>
    <message id="IDS_CANBAUDCHANGED">
        <source>In order to change the CAN baud rate the ZAVO will now automatically re-boot</source>
        <translation>In order to change the CAN baud rate the ZAVO will now automatically re-boot</translation>
    </message>
    <message id="IDS_CLOSECFCMD">
        <source>Closing CF File</source>
        <translation>Closing CF File</translation>
    </message>
    <message id="IDS_OPENCFCMD">
        <source>Opening CF File</source>
        <translation>Opening CF File</translation>
    </message>
    <message id="IDS_STARTGPSCMD">
        <source>Starting GPS Engine</source>
        <translation>Starting GPS Engine</translation>
    </message>
    <message id="IDS_STOPGPSCMD">
        <source>Stopping GPS Engine</source>
        <translation>Stopping GPS Engine</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR">
        <source>An error occurred whilst trying to set GPS speed.  GPS will be logging at</source>
        <translation>An error occurred whilst trying to set GPS speed.  GPS will be logging at</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR2">
        <source>An error occurred whilst trying to set GPS speed.</source>
        <translation>An error occurred whilst trying to set GPS speed.</translation>
    </message>
    <message id="IDS_GPSSTART_FAIL">
        <source>An error ocurred whilst trying to start the GPS engine</source>
        <translation>An error ocurred whilst trying to start the GPS engine</translation>
    </message>
    <message id="IDS_GPSSTOP_FAIL">
        <source>An error ocurred whilst trying to stop the GPS engine</source>
        <translation>An error ocurred whilst trying to stop the GPS engine</translation>
    </message>
    <message id="IDS_GETSERIAL">
        <source>Requesting Serial Number</source>
        <translation>Requesting Serial Number</translation>
    </message>
    <message id="IDS_GETSEED">
        <source>Get Seed</source>
        <translation>Get Seed</translation>
    </message>
    <message id="IDS_UNLOCK">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="IDS_DEBUGMODE">
        <source>Setting debug mode</source>
        <translation>Setting debug mode</translation>
    </message>
    <message id="IDS_SET_DEBUG_FAIL">
        <source>An error occurred when setting Debug flags</source>
        <translation>An error occurred when setting Debug flags</translation>
    </message>
    <message id="IDS_SETCOMPATABILITYMODE">
        <source>Setting compatability mode</source>
        <translation>Setting compatability mode</translation>
    </message>
    <message id="IDS_GETFIRMWAREVERSION">
        <source>Requesting Firmware Version</source>
        <translation>Requesting Firmware Version</translation>
    </message>
    <message id="IDS_GETFIRMWAREREVISION">
        <source>Requesting Firmware Revision</source>
        <translation>Requesting Firmware Revision</translation>
    </message>
    <message id="IDS_UPGRADEFIRMWARE">
        <source>Set-up has detected an old version of ZAVO firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>Set-up has detected an old version of ZAVO firmware which is not supported by this software.  Please upgrade your unit.</translation>
    </message>
    <message id="IDS_TDLUPGRADEFIRMWARE">
        <source>Set-up has detected an old version of Tindrel firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>Set-up has detected an old version of Tindrel firmware which is not supported by this software.  Please upgrade your unit.</translation>
    </message>
    <message id="IDS_UNABLETOREADFIRMWARE">
        <source>Unable to read firmware version, exiting setup please retry</source>
        <translation>Unable to read firmware version, exiting setup please retry</translation>
    </message>
    <message id="IDS_GETGPSFIRMWARE">
        <source>Requesting GPS Version</source>
        <translation>Requesting GPS Version</translation>
    </message>
    <message id="IDS_FORCEGPSFIRMWARE">
        <source>Force GPS Version Request</source>
        <translation>Force GPS Version Request</translation>
    </message>
    <message id="IDS_CANT_READ">
        <source>Unable to read</source>
        <translation>Unable to read</translation>
    </message>
    <message id="IDS_HARDWAREREVISIOM">
        <source>Requesting hardware revision</source>
        <translation>Requesting hardware revision</translation>
    </message>
    <message id="IDS_INTBATTVOLT">
        <source>Requesting Internal Battery Voltage</source>
        <translation>Requesting Internal Battery Voltage</translation>
    </message>
    <message id="IDS_EXTBATTVOLT">
        <source>Requesting External Battery Voltage</source>
        <translation>Requesting External Battery Voltage</translation>
    </message>
    <message id="IDS_GETZAVOCLOCK">
        <source>Requesting RTC data</source>
        <translation>Requesting RTC data</translation>
    </message>
    <message id="IDS_PCTIME">
        <source>Reading PC time and date</source>
        <translation>Reading PC time and date</translation>
    </message>
    <message id="IDS_RESET_EEPROM">
        <source>Resetting EEPROM Variables</source>
        <translation>Resetting EEPROM Variables</translation>
    </message>
    <message id="IDS_SET_DYN6">
        <source>Setting dynamic mode 6</source>
        <translation>Setting dynamic mode 6</translation>
    </message>
    <message id="IDS_SAVEGPSSETTINGS">
        <source>Saving GPS Settings</source>
        <translation>Saving GPS Settings</translation>
    </message>
    <message id="IDS_CLOSECF_FAIL">
        <source>An error ocurred whilst trying to close Compact Flash file</source>
        <translation>An error ocurred whilst trying to close Compact Flash file</translation>
    </message>
    <message id="IDS_SCANCAN">
        <source>Scanning CAN for modules </source>
        <translation>Scanning CAN for modules </translation>
    </message>
    <message id="IDS_OLDFW">
        <source>The firmware in module</source>
        <translation>The firmware in module</translation>
    </message>
    <message id="IDS_OLDFW2">
        <source>is out of date.</source>
        <translation>is out of date.</translation>
    </message>
    <message id="IDS_CHECKWEBSITE">
        <source>Please check Corvantis website for updates</source>
        <translation>Please check Corvantis website for updates</translation>
    </message>
    <message id="IDS_SLIPANGLESENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Slip Angle Sensor</translation>
    </message>
    <message id="IDS_FILEMANAGER">
        <source>File Manager</source>
        <translation>File Manager</translation>
    </message>
    <message id="IDS_INPUTMODULE">
        <source>Input Module</source>
        <translation>Input Module</translation>
    </message>
    <message id="IDS_BASESTATION_S">
        <source>Base Station S</source>
        <translation>Base Station S</translation>
    </message>
    <message id="IDS_PERFORMANCEMETER">
        <source>Performance Meter</source>
        <translation>Performance Meter</translation>
    </message>
    <message id="IDS_NOSETUPFORM">
        <source>No valid Set-up form for unit type</source>
        <translation>No valid Set-up form for unit type</translation>
    </message>
    <message id="IDS_SETUPREAD">
        <source>Logger settings read:</source>
        <translation>Logger settings read:</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILED">
        <source>The settings could not be written to the logger. This part failed: %1.</source>
        <translation>The settings could not be written to the logger. This part failed: %1.</translation>
    </message>
    <message id="IDS_MODULE">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="IDS_SAVEEEPROM">
        <source>Save EEPROM</source>
        <translation>Save EEPROM</translation>
    </message>
    <message id="IDS_SAVEEEPROMERR">
        <source>An error occurred whilst trying to save module EEPROM</source>
        <translation>An error occurred whilst trying to save module EEPROM</translation>
    </message>
    <message id="IDS_NOMODULERESPONSE">
        <source>No response from CAN module</source>
        <translation>No response from CAN module</translation>
    </message>
    <message id="IDS_MODULEWRITEFAIL">
        <source>Failed to write data to module</source>
        <translation>Failed to write data to module</translation>
    </message>
    <message id="IDS_INVALID_FILETYPE">
        <source>Invalid file type</source>
        <translation>Invalid file type</translation>
    </message>
    <message id="IDS_UNABLE_TOREAD">
        <source>Unable to read file</source>
        <translation>Unable to read file</translation>
    </message>
    <message id="IDS_DB_INCOMPLETERECORD">
        <source>The file ends inside a signal from line %1; the signals before it were read</source>
        <translation>The file ends inside a signal from line %1; the signals before it were read</translation>
    </message>
    <message id="IDS_DB_SIGNALWITHOUTMESSAGE">
        <source>Line %1: signal before any message, skipped</source>
        <translation>Line %1: signal before any message, skipped</translation>
    </message>
    <message id="IDS_TOOMUCHCAN">
        <source>Number of CAN channels to log cannot exceed</source>
        <translation>Number of CAN channels to log cannot exceed</translation>
    </message>
    <message id="IDS_TOOMUCHCAN1">
        <source>channels</source>
        <translation>channels</translation>
    </message>
    <message id="IDS_NOCANNAME">
        <source>Cannot log from a channel with no name</source>
        <translation>Cannot log from a channel with no name</translation>
    </message>
    <message id="IDS_CHANNEL_LOADING">
        <source>Log Channel Usage</source>
        <translation>Log Channel Usage</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONSWARNING">
        <source>This channel was being used as a log condition.  It has now been cleared</source>
        <translation>This channel was being used as a log condition.  It has now been cleared</translation>
    </message>
    <message id="IDS_COLDSTARTOK">
        <source>Coldstart OK</source>
        <translation>Coldstart OK</translation>
    </message>
    <message id="IDS_COLDSTARTERR">
        <source>An error occurred whilst coldstarting the GPS engine</source>
        <translation>An error occurred whilst coldstarting the GPS engine</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTOK">
        <source>Slip angle coldstart OK</source>
        <translation>Slip angle coldstart OK</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTERR">
        <source>An error occurred whilst coldstarting the Slip angle GPS engine</source>
        <translation>An error occurred whilst coldstarting the Slip angle GPS engine</translation>
    </message>
    <message id="IDS_CHECKALL">
        <source>Check All</source>
        <translation>Check All</translation>
    </message>
    <message id="IDS_UNCHECKALL">
        <source>UnCheck All</source>
        <translation>UnCheck All</translation>
    </message>
    <message id="IDS_LOG">
        <source>Log to compact flash</source>
        <translation>Log to compact flash</translation>
    </message>
    <message id="IDS_SERIAL">
        <source>Send over serial</source>
        <translation>Send over serial</translation>
    </message>
    <message id="IDS_VEHICLEBAUDRATE">
        <source>Vehicle Baud Rate</source>
        <translation>Vehicle Baud Rate</translation>
    </message>
    <message id="IDS_OPCONFIG">
        <source>Output Configure</source>
        <translation>Output Configure</translation>
    </message>
    <message id="IDS_SETSMIFAIL">
        <source>Failed to write SMI value to EEPROM</source>
        <translation>Failed to write SMI value to EEPROM</translation>
    </message>
    <message id="IDS_GPSENGINE_SELECT">
        <source>Select GPS Engine</source>
        <translation>Select GPS Engine</translation>
    </message>
    <message id="IDS_GPSENGINE_GROUP">
        <source>GPS Engine</source>
        <translation>GPS Engine</translation>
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
        <translation>Blank</translation>
    </message>
    <message id="IDS_DIST">
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message id="IDS_RUN_NUM">
        <source>Run num</source>
        <translation>Run num</translation>
    </message>
    <message id="IDS_MFDD">
        <source>MFDD</source>
        <translation>MFDD</translation>
    </message>
    <message id="IDS_CORRDIST">
        <source>Corrtd dist</source>
        <translation>Corrtd dist</translation>
    </message>
    <message id="IDS_FILE_TIME">
        <source>File time</source>
        <translation>File time</translation>
    </message>
    <message id="IDS_TRIGGER_TIME">
        <source>Trigger Event Time</source>
        <translation>Trigger Event Time</translation>
    </message>
    <message id="IDS_MATHS_CHANNEL">
        <source>maths channel</source>
        <translation>maths channel</translation>
    </message>
    <message id="IDS_SAVE_RUN">
        <source>Save run</source>
        <translation>Save run</translation>
    </message>
    <message id="IDS_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Graph run</translation>
    </message>
    <message id="IDS_USEBOX">
        <source>Use box</source>
        <translation>Use box</translation>
    </message>
    <message id="IDS_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Trigger speed</translation>
    </message>
    <message id="IDS_AVG_LONGACC">
        <source>Avg longacc</source>
        <translation>Avg longacc</translation>
    </message>
    <message id="IDS_LINEDEVIATION">
        <source>Centre Line Deviation</source>
        <translation>Centre Line Deviation</translation>
    </message>
    <message id="IDS_RELATIVEHEIGHT">
        <source>Relative Height</source>
        <translation>Relative Height</translation>
    </message>
    <message id="IDS_FILEDATE">
        <source>File Date</source>
        <translation>File Date</translation>
    </message>
    <message id="IDS_TIMESINCEMIDNIGHT">
        <source>Time since midnight</source>
        <translation>Time since midnight</translation>
    </message>
    <message id="IDS_TESTNAME">
        <source>Test Name</source>
        <translation>Test Name</translation>
    </message>
    <message id="IDS_ELAPSEDDISTANCE">
        <source>Elapsed Distance</source>
        <translation>Elapsed Distance</translation>
    </message>
    <message id="IDS_VEL_QUALITY">
        <source>Speed Quality</source>
        <translation>Speed Quality</translation>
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
        <translation>use</translation>
    </message>
    <message id="IDS_AVGS">
        <source>(Avg-s)</source>
        <translation>(Avg-s)</translation>
    </message>
    <message id="IDS_AVGB">
        <source>(Avg-b)</source>
        <translation>(Avg-b)</translation>
    </message>
    <message id="IDS_MINB">
        <source>(Min-b)</source>
        <translation>(Min-b)</translation>
    </message>
    <message id="IDS_MAXB">
        <source>(Max-b)</source>
        <translation>(Max-b)</translation>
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
        <translation>not defined</translation>
    </message>
    <message id="IDS_NEAREST">
        <source>nearest</source>
        <translation>nearest</translation>
    </message>
    <message id="IDS_FROMTRIGGER">
        <source>from trigger</source>
        <translation>from trigger</translation>
    </message>
    <message id="IDS_NOREPGEN">
        <source>File does not contain report generator settings</source>
        <translation>File does not contain report generator settings</translation>
    </message>
    <message id="IDS_BTF_FILTER">
        <source>Reprot Generator Batch Test File</source>
        <translation>Reprot Generator Batch Test File</translation>
    </message>
    <message id="IDS_CVF_FILTER">
        <source>Corvantis Config File</source>
        <translation>Corvantis Config File</translation>
    </message>
    <message id="IDS_DATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>Data has changed if you continue you will lose changes, proceed?</translation>
    </message>
    <message id="IDS_BATCHRUN_SCANTIMEOUT">
        <source>The scan of %1 did not end within an hour. It is paused and the batch run stops here.</source>
        <translation>The scan of %1 did not end within an hour. It is paused and the batch run stops here.</translation>
    </message>
    <message id="IDS_NOBATCHTEST">
        <source>Please load a valid Batch Test File</source>
        <translation>Please load a valid Batch Test File</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNUNCHECKEDINFO">
        <source>Unable to deselect, please uncheck all subsequent tests first</source>
        <translation>Unable to deselect, please uncheck all subsequent tests first</translation>
    </message>
    <message id="IDS_RG_BATCHSETUP">
        <source>Batch Test set-up</source>
        <translation>Batch Test set-up</translation>
    </message>
    <message id="IDS_CS_CAPTION">
        <source>Column Setup</source>
        <translation>Column Setup</translation>
    </message>
    <message id="IDS_CS_COLUMNLABEL">
        <source>Column label</source>
        <translation>Column label</translation>
    </message>
    <message id="IDS_CS_MULTIPLIER">
        <source>Multiplier</source>
        <translation>Multiplier</translation>
    </message>
    <message id="IDS_CS_OFFSET">
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message id="IDS_CS_STDDEV">
        <source>Standard Deviation</source>
        <translation>Standard Deviation</translation>
    </message>
    <message id="IDS_CS_AVGSTART">
        <source>Average from start</source>
        <translation>Average from start</translation>
    </message>
    <message id="IDS_CS_AVGLINES">
        <source>Average between test lines</source>
        <translation>Average between test lines</translation>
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
        <translation>Delta between test lines</translation>
    </message>
    <message id="IDS_CS_COLAVG">
        <source>Show column average</source>
        <translation>Show column average</translation>
    </message>
    <message id="IDS_CS_MINLINES">
        <source>Minimum between test lines</source>
        <translation>Minimum between test lines</translation>
    </message>
    <message id="IDS_CS_MAXLINES">
        <source>Maximum between test lines</source>
        <translation>Maximum between test lines</translation>
    </message>
    <message id="IDS_CS_AUTOINSERT">
        <source>Auto Insert Text</source>
        <translation>Auto Insert Text</translation>
    </message>
    <message id="IDS_CS_TESTSTART">
        <source>Start of test</source>
        <translation>Start of test</translation>
    </message>
    <message id="IDS_CS_TESTLINE">
        <source>Test Line</source>
        <translation>Test Line</translation>
    </message>
    <message id="IDS_CS_TESTEND">
        <source>End of test</source>
        <translation>End of test</translation>
    </message>
    <message id="IDS_CS_AUTOSAVENAME">
        <source>Use as filename for autosave</source>
        <translation>Use as filename for autosave</translation>
    </message>
    <message id="IDS_CS_NOTANUMBER">
        <source>is not a valid floating point value</source>
        <translation>is not a valid floating point value</translation>
    </message>
    <message id="IDS_MS_CAPTION">
        <source>Memory store</source>
        <translation>Memory store</translation>
    </message>
    <message id="IDS_MS_ASSIGNTO">
        <source>Assign to memory store</source>
        <translation>Assign to memory store</translation>
    </message>
    <message id="IDS_MS_NAME">
        <source>Name   </source>
        <translation>Name   </translation>
    </message>
    <message id="IDS_MS_VALUE">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="IDS_MS_SETTINGS">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="IDS_MS_TESTEND">
        <source>End of Test</source>
        <translation>End of Test</translation>
    </message>
    <message id="IDS_MS_ALLLINES">
        <source>All Lines</source>
        <translation>All Lines</translation>
    </message>
    <message id="IDS_MS_LINENUMBER">
        <source>Line Number</source>
        <translation>Line Number</translation>
    </message>
    <message id="IDS_SI_CAPTION">
        <source>Select icon</source>
        <translation>Select icon</translation>
    </message>
    <message id="IDS_PT_CAPTION">
        <source>Report Generator Pick Test</source>
        <translation>Report Generator Pick Test</translation>
    </message>
    <message id="IDS_PT_LOAD">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="IDS_PT_SELECTDIR">
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message id="IDS_BT_CAPTION">
        <source>Report Generator Batch Test Setup</source>
        <translation>Report Generator Batch Test Setup</translation>
    </message>
    <message id="IDS_BT_LOAD">
        <source>Load Test</source>
        <translation>Load Test</translation>
    </message>
    <message id="IDS_BT_SAVE">
        <source>Save Test</source>
        <translation>Save Test</translation>
    </message>
    <message id="IDS_BT_ADD">
        <source>Add Test</source>
        <translation>Add Test</translation>
    </message>
    <message id="IDS_BT_REMOVE">
        <source>Remove Test</source>
        <translation>Remove Test</translation>
    </message>
    <message id="IDS_BT_UP">
        <source>Move Test Up</source>
        <translation>Move Test Up</translation>
    </message>
    <message id="IDS_BT_DOWN">
        <source>Move Test Down</source>
        <translation>Move Test Down</translation>
    </message>
    <message id="IDS_BT_REMOVEALL">
        <source>Remove All</source>
        <translation>Remove All</translation>
    </message>
    <message id="IDS_BT_FILENAME">
        <source>Filename:</source>
        <translation>Filename:</translation>
    </message>
    <message id="IDS_TS_CAPTION">
        <source>Report Generator Setup</source>
        <translation>Report Generator Setup</translation>
    </message>
    <message id="IDS_TS_MENU">
        <source>Test Set-Up</source>
        <translation>Test Set-Up</translation>
    </message>
    <message id="IDS_TS_LOAD">
        <source>Load Set-Up</source>
        <translation>Load Set-Up</translation>
    </message>
    <message id="IDS_TS_SAVE">
        <source>Save Set-Up</source>
        <translation>Save Set-Up</translation>
    </message>
    <message id="IDS_TS_STARTTAB">
        <source>Start Conditions</source>
        <translation>Start Conditions</translation>
    </message>
    <message id="IDS_TS_ENDTAB">
        <source>End Conditions</source>
        <translation>End Conditions</translation>
    </message>
    <message id="IDS_TS_LINETAB">
        <source>Line Conditions</source>
        <translation>Line Conditions</translation>
    </message>
    <message id="IDS_TS_OPTIONSTAB">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="IDS_TS_SC1TAB">
        <source>Speed Columns 1 - 10</source>
        <translation>Speed Columns 1 - 10</translation>
    </message>
    <message id="IDS_TS_SC2TAB">
        <source>Speed Columns 11 - 20</source>
        <translation>Speed Columns 11 - 20</translation>
    </message>
    <message id="IDS_TS_STARTHEADING">
        <source>The test will start when:-</source>
        <translation>The test will start when:-</translation>
    </message>
    <message id="IDS_TS_ENDHEADING">
        <source>The test will end when :-</source>
        <translation>The test will end when :-</translation>
    </message>
    <message id="IDS_TS_LINEHEADING">
        <source>A report line will be added when any of the following conditions apply :-</source>
        <translation>A report line will be added when any of the following conditions apply :-</translation>
    </message>
    <message id="IDS_TS_SPEEDEQ">
        <source>Speed =</source>
        <translation>Speed =</translation>
    </message>
    <message id="IDS_TS_SPEEDGE">
        <source>Speed &gt;=</source>
        <translation>Speed &gt;=</translation>
    </message>
    <message id="IDS_TS_VELOCITYIS">
        <source>Velocity is</source>
        <translation>Velocity is</translation>
    </message>
    <message id="IDS_TS_INCREASING">
        <source>increasing</source>
        <translation>increasing</translation>
    </message>
    <message id="IDS_TS_DECREASING">
        <source>decreasing</source>
        <translation>decreasing</translation>
    </message>
    <message id="IDS_TS_EITHER">
        <source>either</source>
        <translation>either</translation>
    </message>
    <message id="IDS_TS_CROSSSTARTFINISH">
        <source>Cross start/finish line</source>
        <translation>Cross start/finish line</translation>
    </message>
    <message id="IDS_TS_CROSSFINISH">
        <source>Cross finish line</source>
        <translation>Cross finish line</translation>
    </message>
    <message id="IDS_TS_IMMEDIATELY">
        <source>Immediately</source>
        <translation>Immediately</translation>
    </message>
    <message id="IDS_TS_MATHS1GT">
        <source>Maths channel 1 &gt;</source>
        <translation>Maths channel 1 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS1LT">
        <source>Maths channel 1 &lt;</source>
        <translation>Maths channel 1 &lt;</translation>
    </message>
    <message id="IDS_TS_MATHS2GT">
        <source>Maths channel 2 &gt;</source>
        <translation>Maths channel 2 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS2LT">
        <source>Maths channel 2 &lt;</source>
        <translation>Maths channel 2 &lt;</translation>
    </message>
    <message id="IDS_TS_TRIGGER">
        <source>Brake trigger activated</source>
        <translation>Brake trigger activated</translation>
    </message>
    <message id="IDS_TS_LESPEEDLT">
        <source>&lt;= Speed &lt;</source>
        <translation>&lt;= Speed &lt;</translation>
    </message>
    <message id="IDS_TS_BEEPSTART">
        <source>Beep on test start</source>
        <translation>Beep on test start</translation>
    </message>
    <message id="IDS_TS_BEEPEND">
        <source>Beep on test end</source>
        <translation>Beep on test end</translation>
    </message>
    <message id="IDS_TS_BEEPLINE">
        <source>Beep on test line</source>
        <translation>Beep on test line</translation>
    </message>
    <message id="IDS_TS_DISTANCEGE">
        <source>Distance &gt;=</source>
        <translation>Distance &gt;=</translation>
    </message>
    <message id="IDS_TS_TIMEGE">
        <source>Time elapsed &gt;=</source>
        <translation>Time elapsed &gt;=</translation>
    </message>
    <message id="IDS_TS_ENDOFACCEL">
        <source>End of acceleration</source>
        <translation>End of acceleration</translation>
    </message>
    <message id="IDS_TS_SPEED">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_TS_DISTANCE">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="IDS_TS_TIME">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="IDS_TS_EVERY">
        <source>every</source>
        <translation>every</translation>
    </message>
    <message id="IDS_TS_OFFSET">
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message id="IDS_TS_LCROSSSTARTFINISH">
        <source>Cross Start/finish line</source>
        <translation>Cross Start/finish line</translation>
    </message>
    <message id="IDS_TS_LCROSSFINISH">
        <source>Cross Finish line</source>
        <translation>Cross Finish line</translation>
    </message>
    <message id="IDS_TS_LCROSSSPLIT">
        <source>Cross Split line</source>
        <translation>Cross Split line</translation>
    </message>
    <message id="IDS_TS_ADDITIONAL">
        <source>Additional lines will be added at the following speeds:-</source>
        <translation>Additional lines will be added at the following speeds:-</translation>
    </message>
    <message id="IDS_TS_MATHSCONDITIONS">
        <source>Maths Conditions</source>
        <translation>Maths Conditions</translation>
    </message>
    <message id="IDS_TS_ALLOWRESET">
        <source>Allow Reset</source>
        <translation>Allow Reset</translation>
    </message>
    <message id="IDS_TS_TESTING">
        <source>Testing</source>
        <translation>Testing</translation>
    </message>
    <message id="IDS_TS_CONTINUOUS">
        <source>Continuous Testing</source>
        <translation>Continuous Testing</translation>
    </message>
    <message id="IDS_TS_REPEAT">
        <source>Repeat Test</source>
        <translation>Repeat Test</translation>
    </message>
    <message id="IDS_TS_AUTOSAVE">
        <source>Autosave data</source>
        <translation>Autosave data</translation>
    </message>
    <message id="IDS_TS_NEWFILE">
        <source>New file for each test</source>
        <translation>New file for each test</translation>
    </message>
    <message id="IDS_TS_RESETINDEX">
        <source>reset file index</source>
        <translation>reset file index</translation>
    </message>
    <message id="IDS_TS_TEXTFILE">
        <source>Text file</source>
        <translation>Text file</translation>
    </message>
    <message id="IDS_TS_HIDEFIRST">
        <source>Hide Start condition line (1st line of run)</source>
        <translation>Hide Start condition line (1st line of run)</translation>
    </message>
    <message id="IDS_TS_HIDELAST">
        <source>Hide End condition line </source>
        <translation>Hide End condition line </translation>
    </message>
    <message id="IDS_TS_WHENVMAX">
        <source>When VMax &lt; </source>
        <translation>When VMax &lt; </translation>
    </message>
    <message id="IDS_TS_HIDELINE">
        <source>Hide Line condition line </source>
        <translation>Hide Line condition line </translation>
    </message>
    <message id="IDS_TS_NOLINE">
        <source>Don't leave a line between tests</source>
        <translation>Don't leave a line between tests</translation>
    </message>
    <message id="IDS_TS_HIDERESETS">
        <source>Hide test resets on over/under speed</source>
        <translation>Hide test resets on over/under speed</translation>
    </message>
    <message id="IDS_TS_DURINGTRIGGER">
        <source>Generate lines only during brake trigger</source>
        <translation>Generate lines only during brake trigger</translation>
    </message>
    <message id="IDS_TS_MFDDSTART">
        <source>MFDD start (% of start speed)</source>
        <translation>MFDD start (% of start speed)</translation>
    </message>
    <message id="IDS_TS_MFDDEND">
        <source>MFDD end (% of start speed)</source>
        <translation>MFDD end (% of start speed)</translation>
    </message>
    <message id="IDS_TS_MFDDSTARTSPEED">
        <source>MFDD start speed</source>
        <translation>MFDD start speed</translation>
    </message>
    <message id="IDS_TS_MFDDENDSPEED">
        <source>MFDD end speed</source>
        <translation>MFDD end speed</translation>
    </message>
    <message id="IDS_TS_AUTOCORRECTED">
        <source>Auto corrected distance start speed</source>
        <translation>Auto corrected distance start speed</translation>
    </message>
    <message id="IDS_TS_CORRECTEDSTART">
        <source>Corr'ctd dist start speed </source>
        <translation>Corr'ctd dist start speed </translation>
    </message>
    <message id="IDS_TS_SMOOTHING">
        <source>Accel smoothing level</source>
        <translation>Accel smoothing level</translation>
    </message>
    <message id="IDS_TS_ACCELUNITS">
        <source>Acceleration units</source>
        <translation>Acceleration units</translation>
    </message>
    <message id="IDS_TS_TIMEFORMAT">
        <source>Time Format</source>
        <translation>Time Format</translation>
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
        <translation>Comments section size</translation>
    </message>
    <message id="IDS_TS_ROWCOUNT">
        <source>Row count (100 - 15000)</source>
        <translation>Row count (100 - 15000)</translation>
    </message>
    <message id="IDS_TS_RESETQUERY">
        <source>The results grid will be cleared to apply the new layout. Continue?</source>
        <translation>The results grid will be cleared to apply the new layout. Continue?</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDSPEED">
        <source>speed to speed</source>
        <translation>speed to speed</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDDIST">
        <source>speed to dist</source>
        <translation>speed to dist</translation>
    </message>
    <message id="IDS_TS_SC_TRIGSPEED">
        <source>trig to speed</source>
        <translation>trig to speed</translation>
    </message>
    <message id="IDS_TS_SC_TRIGDIST">
        <source>trig to dist</source>
        <translation>trig to dist</translation>
    </message>
    <message id="IDS_TS_SC_DISTDIST">
        <source>dist to dist</source>
        <translation>dist to dist</translation>
    </message>
    <message id="IDS_TS_USE">
        <source>use</source>
        <translation>use</translation>
    </message>
    <message id="IDS_TS_CHECKALL">
        <source>Check All</source>
        <translation>Check All</translation>
    </message>
    <message id="IDS_TS_UNCHECKALL">
        <source>Uncheck All</source>
        <translation>Uncheck All</translation>
    </message>
    <message id="IDS_TS_AUTOGENERATE">
        <source>Auto Generate</source>
        <translation>Auto Generate</translation>
    </message>
    <message id="IDS_TS_AG_TYPE">
        <source>type</source>
        <translation>type</translation>
    </message>
    <message id="IDS_TS_AG_START">
        <source>start value</source>
        <translation>start value</translation>
    </message>
    <message id="IDS_TS_AG_END">
        <source>end value</source>
        <translation>end value</translation>
    </message>
    <message id="IDS_TS_AG_INC">
        <source>increments</source>
        <translation>increments</translation>
    </message>
    <message id="IDS_TS_AG_ZEROINC">
        <source>The increment must be greater than 0.</source>
        <translation>The increment must be greater than 0.</translation>
    </message>
    <message id="IDS_DEFAULTTESTERROR">
        <source>An error occurred whilst loading test settings</source>
        <translation>An error occurred whilst loading test settings</translation>
    </message>
    <message id="IDS_SAVECONFIG">
        <source>Save Configuration</source>
        <translation>Save Configuration</translation>
    </message>
    <message id="IDS_LOADCONFIG">
        <source>Load Configuration</source>
        <translation>Load Configuration</translation>
    </message>
    <message id="IDS_CANTLOADREPGEN">
        <source>Cannot load report generator settings</source>
        <translation>Cannot load report generator settings</translation>
    </message>
    <message id="IDS_CANTLOADLAYOUT">
        <source>Cannot load screen layout settings</source>
        <translation>Cannot load screen layout settings</translation>
    </message>
    <message id="IDS_CANTLOADCHANNEL">
        <source>Cannot load channel / axis settings</source>
        <translation>Cannot load channel / axis settings</translation>
    </message>
    <message id="IDS_CANTLOADADVANCED">
        <source>Cannot load advanced graph settings</source>
        <translation>Cannot load advanced graph settings</translation>
    </message>
    <message id="IDS_CANTLOADZAVO">
        <source>Cannot load ZAVO settings</source>
        <translation>Cannot load ZAVO settings</translation>
    </message>
    <message id="IDS_FORMAT_NOTRECOGNISED">
        <source>Format of saved data is not recognised</source>
        <translation>Format of saved data is not recognised</translation>
    </message>
    <message id="IDS_PLEASEUPGTRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Please upgrade your version of ZAVO Tools</translation>
    </message>
    <message id="IDS_CONFIG_BADLINE">
        <source>Line %1 (%2) of %3 could not be read. Nothing of its section was applied.</source>
        <translation>Line %1 (%2) of %3 could not be read. Nothing of its section was applied.</translation>
    </message>
    <message id="IDS_CONFIG_EMPTYFILE">
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message id="IDS_CONFIG_NOVERSIONLINE">
        <source>Its first line, "%1", is not the version line a configuration file begins with, such as "%2".</source>
        <translation>Its first line, "%1", is not the version line a configuration file begins with, such as "%2".</translation>
    </message>
    <message id="IDS_CONFIG_FILTER">
        <source>Corvantis Config File</source>
        <translation>Corvantis Config File</translation>
    </message>
    <message id="IDS_CFG_SCREENLAYOUT">
        <source>Screen Layout</source>
        <translation>Screen Layout</translation>
    </message>
    <message id="IDS_CFG_CHANNELAXIS">
        <source>Channel / Axis Set-up</source>
        <translation>Channel / Axis Set-up</translation>
    </message>
    <message id="IDS_CFG_ADVANCEDGRAPH">
        <source>Advanced Graph Settings</source>
        <translation>Advanced Graph Settings</translation>
    </message>
    <message id="IDS_CFG_GRAPHRUNS">
        <source>Graph Runs</source>
        <translation>Graph Runs</translation>
    </message>
    <message id="IDS_CFG_REPGEN">
        <source>Report Generator</source>
        <translation>Report Generator</translation>
    </message>
    <message id="IDS_CFG_ZAVO">
        <source>ZAVO Settings</source>
        <translation>ZAVO Settings</translation>
    </message>
    <message id="IDS_CFG_SAVE">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="IDS_CFG_LOADFILE">
        <source>Load File</source>
        <translation>Load File</translation>
    </message>
    <message id="IDS_CFG_APPLY">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="IDS_CFG_EXIT">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="IDS_CANCALC_CAPTION">
        <source>CAN Baud Rate Calculator</source>
        <translation>CAN Baud Rate Calculator</translation>
    </message>
    <message id="IDS_CANCALC_CALCULATE">
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message id="IDS_CANCALC_FREQUENCY">
        <source>Required Frequency (kbit/sec)</source>
        <translation>Required Frequency (kbit/sec)</translation>
    </message>
    <message id="IDS_CANCALC_TOLERANCE">
        <source>Tolerance %</source>
        <translation>Tolerance %</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLES">
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message id="IDS_CANCALC_SELECT">
        <source>To select a baud rate double click on grid row</source>
        <translation>To select a baud rate double click on grid row</translation>
    </message>
    <message id="IDS_CANCALC_BITRATE">
        <source>Bit Rate</source>
        <translation>Bit Rate</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLEPOINT">
        <source>Sample Point</source>
        <translation>Sample Point</translation>
    </message>
    <message id="IDS_CANCALC_BAUDSET">
        <source>Baud Rate set</source>
        <translation>Baud Rate set</translation>
    </message>
    <message id="IDS_INTAD_NAME">
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message id="IDS_INTAD_UNITS">
        <source>Units :</source>
        <translation>Units :</translation>
    </message>
    <message id="IDS_INTAD_SCALE">
        <source>Scale :</source>
        <translation>Scale :</translation>
    </message>
    <message id="IDS_INTAD_OFFSET">
        <source>Offset :</source>
        <translation>Offset :</translation>
    </message>
    <message id="IDS_INTAD_LIVEDATA">
        <source>Live Data :</source>
        <translation>Live Data :</translation>
    </message>
    <message id="IDS_INTAD_MAGNIFY">
        <source>Magnify Live Data</source>
        <translation>Magnify Live Data</translation>
    </message>
    <message id="IDS_INTAD_CLOSING">
        <source>Closing - Please Wait</source>
        <translation>Closing - Please Wait</translation>
    </message>
    <message id="IDS_INTAD_NOTANUMBER">
        <source>'%1' is not a valid number</source>
        <translation>'%1' is not a valid number</translation>
    </message>
    <message id="IDS_INTADCAL_CAPTION">
        <source>Internal A/D Calibration Results</source>
        <translation>Internal A/D Calibration Results</translation>
    </message>
    <message id="IDS_PRODTEST_INVALIDINI">
        <source>Invalid Production Test.ini file</source>
        <translation>Invalid Production Test.ini file</translation>
    </message>
    <message id="IDS_PRODTEST_NOSECTION">
        <source>Unable to locate %1 section</source>
        <translation>Unable to locate %1 section</translation>
    </message>
    <message id="IDS_PRODTEST_SECTIONEMPTY">
        <source> section contains no data</source>
        <translation> section contains no data</translation>
    </message>
    <message id="IDS_PRODTEST_NODATAFOR">
        <source> section contains no data for </source>
        <translation> section contains no data for </translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXUNIT">
        <source> contains no index for UNIT</source>
        <translation> contains no index for UNIT</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXVALUES">
        <source> contains no index for VALUES</source>
        <translation> contains no index for VALUES</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXTOLERANCE">
        <source> contains no index for TOLERANCE</source>
        <translation> contains no index for TOLERANCE</translation>
    </message>
    <message id="IDS_PRODTEST_BADTOLERANCE">
        <source> TOLERANCE of this unit is not a number</source>
        <translation> TOLERANCE of this unit is not a number</translation>
    </message>
    <message id="IDS_PRODTEST_CAPTION">
        <source>Production Test</source>
        <translation>Production Test</translation>
    </message>
    <message id="IDS_PRODTEST_NOINI">
        <source>Unable to locate Production Test.ini file</source>
        <translation>Unable to locate Production Test.ini file</translation>
    </message>
    <message id="IDS_PRODTEST_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_PRODTEST_STOP">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="IDS_PRODTEST_METERS">
        <source>Meters</source>
        <translation>Meters</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE">
        <source>Analogue</source>
        <translation>Analogue</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL">
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analogue 1</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analogue 2</translation>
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
        <translation>Ideal</translation>
    </message>
    <message id="IDS_PRODTEST_TOLERANCE">
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="IDS_PRODTEST_ACTUAL">
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEANALOGUE">
        <source>Please select Analogue Meter</source>
        <translation>Please select Analogue Meter</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEDIGITAL">
        <source>Please select Digital Meter</source>
        <translation>Please select Digital Meter</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUEIS">
        <source>Analogue meter is </source>
        <translation>Analogue meter is </translation>
    </message>
    <message id="IDS_PRODTEST_DIGITALIS">
        <source>Digital meter is </source>
        <translation>Digital meter is </translation>
    </message>
    <message id="IDS_PRODTEST_ISCORRECT">
        <source>is this correct?</source>
        <translation>is this correct?</translation>
    </message>
    <message id="IDS_PRODTEST_PREPAREFAIL">
        <source>Unable to set default value for PPR and velocity</source>
        <translation>Unable to set default value for PPR and velocity</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTING">
        <source>Aborting test</source>
        <translation>Aborting test</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTINGLC">
        <source>aborting test</source>
        <translation>aborting test</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUEOUT">
        <source>Connect ANALOGUE meter to OUT %1 then press OK</source>
        <translation>Connect ANALOGUE meter to OUT %1 then press OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUE2G">
        <source>Connect ANALOGUE meter to ANALOGUE output then press OK</source>
        <translation>Connect ANALOGUE meter to ANALOGUE output then press OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITALOUT">
        <source>Connect DIGITAL meter to OUT %1 then press OK</source>
        <translation>Connect DIGITAL meter to OUT %1 then press OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITAL2G">
        <source>Connect DIGITAL meter to DIGITAL output then press OK</source>
        <translation>Connect DIGITAL meter to DIGITAL output then press OK</translation>
    </message>
    <message id="IDS_PRODTEST_SETANALOGUEFAIL">
        <source>Unable to set Analogue Ouptut %1 to %2</source>
        <translation>Unable to set Analogue Ouptut %1 to %2</translation>
    </message>
    <message id="IDS_PRODTEST_SETDIGITALFAIL">
        <source>Unable to set Digital Ouptut to %1</source>
        <translation>Unable to set Digital Ouptut to %1</translation>
    </message>
    <message id="IDS_PRODTEST_NOMETER">
        <source>No comms with TTi1906. Please check comm port and connections</source>
        <translation>No comms with TTi1906. Please check comm port and connections</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERREADING">
        <source>Enter Digital meter reading</source>
        <translation>Enter Digital meter reading</translation>
    </message>
    <message id="IDS_PRODTEST_FAILED">
        <source>Calibration FAILED</source>
        <translation>Calibration FAILED</translation>
    </message>
    <message id="IDS_PRODTEST_NODIR">
        <source>Unable to create directory - %1</source>
        <translation>Unable to create directory - %1</translation>
    </message>
    <message id="IDS_PRODTEST_CANNOTSAVE">
        <source>Cannot save calibration data</source>
        <translation>Cannot save calibration data</translation>
    </message>
    <message id="IDS_PRODTEST_EXISTS">
        <source>Calibration data for this unit already exists</source>
        <translation>Calibration data for this unit already exists</translation>
    </message>
    <message id="IDS_PRODTEST_OVERWRITE">
        <source>Do you want to overwrite it?</source>
        <translation>Do you want to overwrite it?</translation>
    </message>
    <message id="IDS_PRODTEST_SAVECAPTION">
        <source>Save Calibration results</source>
        <translation>Save Calibration results</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERFILENAME">
        <source>Enter filename</source>
        <translation>Enter filename</translation>
    </message>
    <message id="IDS_PRODTEST_SAVED">
        <source>Calibration Results saved</source>
        <translation>Calibration Results saved</translation>
    </message>
    <message id="IDS_PRODTEST_NOTSAVED">
        <source>Calibration results not saved</source>
        <translation>Calibration results not saved</translation>
    </message>
    <message id="IDS_PRODTEST_STOPPED">
        <source>Production test stopped</source>
        <translation>Production test stopped</translation>
    </message>
    <message id="IDS_SETUP_CHANNELS">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="IDS_SETUP_LOGGING">
        <source>Logging</source>
        <translation>Logging</translation>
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
        <translation>Close Set-Up</translation>
    </message>
    <message id="IDS_HEALTHCHECK">
        <source>Health Check</source>
        <translation>Health Check</translation>
    </message>
    <message id="IDS_SYNCHRONISE">
        <source>Synchronise</source>
        <translation>Synchronise</translation>
    </message>
    <message id="IDS_ZAVOINFO_GROUP">
        <source>ZAVO Info</source>
        <translation>ZAVO Info</translation>
    </message>
    <message id="IDS_GPSINFO_GROUP">
        <source>GPS Info</source>
        <translation>GPS Info</translation>
    </message>
    <message id="IDS_PERFORM_COLDSTART">
        <source>Please perform GPS cold start</source>
        <translation>Please perform GPS cold start</translation>
    </message>
    <message id="IDS_INFO_SERIALNUMBER">
        <source>Serial number :</source>
        <translation>Serial number :</translation>
    </message>
    <message id="IDS_INFO_REVISION">
        <source>Revision :</source>
        <translation>Revision :</translation>
    </message>
    <message id="IDS_INFO_HARDWARE_REVISION">
        <source>Hardware Revision :</source>
        <translation>Hardware Revision :</translation>
    </message>
    <message id="IDS_POWERSUPPLY">
        <source>Power Supply :</source>
        <translation>Power Supply :</translation>
    </message>
    <message id="IDS_VOLTS">
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message id="IDS_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Internal Battery Voltage :</translation>
    </message>
    <message id="IDS_STDGRID_SATS">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_STDGRID_TIME">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="IDS_STDGRID_LAT">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDS_STDGRID_LONG">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDS_STDGRID_VELOCITY">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_STDGRID_HEADING">
        <source>Heading</source>
        <translation>Heading</translation>
    </message>
    <message id="IDS_STDGRID_HEIGHT">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="IDS_STDGRID_TRIGTIME">
        <source>Trigger Event Time</source>
        <translation>Trigger Event Time</translation>
    </message>
    <message id="IDS_STDGRID_ZVEL">
        <source>Vertical Speed</source>
        <translation>Vertical Speed</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC">
        <source>GPS Longac</source>
        <translation>GPS Longac</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC2">
        <source>GPS Longacc</source>
        <translation>GPS Longacc</translation>
    </message>
    <message id="IDS_STDGRID_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>GPS Latacc</translation>
    </message>
    <message id="IDS_STDGRID_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Glonass Satellites</translation>
    </message>
    <message id="IDS_STDGRID_GPSSATS">
        <source>GPS Satellites</source>
        <translation>GPS Satellites</translation>
    </message>
    <message id="IDS_STDGRID_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Speed Quality</translation>
    </message>
    <message id="IDS_STDGRID_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Solution Type</translation>
    </message>
    <message id="IDS_KINDTAB_VCI">
        <source>VCI Modules</source>
        <translation>VCI Modules</translation>
    </message>
    <message id="IDS_KINDTAB_ADC42">
        <source>ADC42 Modules</source>
        <translation>ADC42 Modules</translation>
    </message>
    <message id="IDS_KINDTAB_ADC43">
        <source>ADC43 Modules</source>
        <translation>ADC43 Modules</translation>
    </message>
    <message id="IDS_KINDTAB_HVADC43">
        <source>HV ADC43 Modules</source>
        <translation>HV ADC43 Modules</translation>
    </message>
    <message id="IDS_KINDTAB_TCQ8">
        <source>TCQ8 Modules</source>
        <translation>TCQ8 Modules</translation>
    </message>
    <message id="IDS_KINDTAB_FIM">
        <source>FIM Modules</source>
        <translation>FIM Modules</translation>
    </message>
    <message id="IDS_KINDTAB_YAWSENSOR">
        <source>Yaw Sensor Modules</source>
        <translation>Yaw Sensor Modules</translation>
    </message>
    <message id="IDS_KINDTAB_IMU">
        <source>3 Axis Modules</source>
        <translation>3 Axis Modules</translation>
    </message>
    <message id="IDS_KINDTAB_MFD">
        <source>Multi Function Display</source>
        <translation>Multi Function Display</translation>
    </message>
    <message id="IDS_KINDTAB_YAW42">
        <source>Yaw42 Modules</source>
        <translation>Yaw42 Modules</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPANGLE">
        <source>Slip Angle Modules</source>
        <translation>Slip Angle Modules</translation>
    </message>
    <message id="IDS_KINDTAB_FILEMANAGER">
        <source>File Manager Modules</source>
        <translation>File Manager Modules</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPSENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Slip Angle Sensor</translation>
    </message>
    <message id="IDS_KINDTAB_INPUT">
        <source>Input Modules</source>
        <translation>Input Modules</translation>
    </message>
    <message id="IDS_KINDTAB_INTERNALSLIP">
        <source>Internal Slip Module</source>
        <translation>Internal Slip Module</translation>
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
        <translation>Vehicle Separation</translation>
    </message>
    <message id="IDS_KINDTAB_UNKNOWN">
        <source>Unknown Modules</source>
        <translation>Unknown Modules</translation>
    </message>
    <message id="IDS_KINDTAB_NOTFOUND">
        <source>Modules Not Found</source>
        <translation>Modules Not Found</translation>
    </message>
    <message id="IDS_KINDTAB_STANDARD">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="IDS_RESULTS_EMAIL">
        <source>email</source>
        <translation>email</translation>
    </message>
    <message id="IDS_RESULTS_PRINT">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="IDS_RESULTS_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_CLOSECANERR">
        <source>Processor loading exceeds 100%</source>
        <translation>Processor loading exceeds 100%</translation>
    </message>
    <message id="IDS_CLOSECANERR1">
        <source>this could result in data being logged incorrectly</source>
        <translation>this could result in data being logged incorrectly</translation>
    </message>
    <message id="IDS_CLOSECANERR3">
        <source>If you need to log more CAN channels please disable Kalman Filter</source>
        <translation>If you need to log more CAN channels please disable Kalman Filter</translation>
    </message>
    <message id="IDS_CLOSECANERR4">
        <source>Kalman filter settings can be found on the Setup -&gt; GPS tabsheet</source>
        <translation>Kalman filter settings can be found on the Setup -&gt; GPS tabsheet</translation>
    </message>
    <message id="IDS_RAMTEST_WARNING">
        <source>About to perform RAM test.  This will destroy any data saved in the internal RAM, </source>
        <translation>About to perform RAM test.  This will destroy any data saved in the internal RAM, </translation>
    </message>
    <message id="IDS_45SECONDS">
        <source>and will take approximately 45 seconds to complete.</source>
        <translation>and will take approximately 45 seconds to complete.</translation>
    </message>
    <message id="IDS_CONTINUE">
        <source>Continue?</source>
        <translation>Continue?</translation>
    </message>
    <message id="IDS_INCORRECT_CFFORMAT_NEW">
        <source>This compact flash card has been formatted by Microsoft Windows.  This can result in slower operation and possible loss of data when logging from 12 or more channels.  To improve performance please re-format the card using the 'Format Compact Flash' utility found in the Tools menu</source>
        <translation>This compact flash card has been formatted by Microsoft Windows.  This can result in slower operation and possible loss of data when logging from 12 or more channels.  To improve performance please re-format the card using the 'Format Compact Flash' utility found in the Tools menu</translation>
    </message>
    <message id="IDS_TIMEDATE_GROUP">
        <source>Time / Date</source>
        <translation>Time / Date</translation>
    </message>
    <message id="IDS_PCTIMEDATE">
        <source>PC Date / Time :</source>
        <translation>PC Date / Time :</translation>
    </message>
    <message id="IDS_ZAVOTIMEDATE">
        <source>ZAVO Date / Time :</source>
        <translation>ZAVO Date / Time :</translation>
    </message>
    <message id="IDS_WRITEBACK_BACKTOFORM">
        <source>Retry writes again, Cancel goes back to the set-up window with your changes, Abort gives the logger back without them.</source>
        <translation>Retry writes again, Cancel goes back to the set-up window with your changes, Abort gives the logger back without them.</translation>
    </message>
    <message id="IDS_HC_BYTESPERSECTOR">
        <source>bytes per sector</source>
        <translation>bytes per sector</translation>
    </message>
    <message id="IDS_HC_BUFFERSIZE">
        <source>buffer size =</source>
        <translation>buffer size =</translation>
    </message>
    <message id="IDS_HC_BPBADDRESS">
        <source>BPB Address =</source>
        <translation>BPB Address =</translation>
    </message>
    <message id="IDS_HC_ROOTSECTORS">
        <source>Root directory sectors</source>
        <translation>Root directory sectors</translation>
    </message>
    <message id="IDS_HC_ROOTSECTOR">
        <source>Root directory sector =</source>
        <translation>Root directory sector =</translation>
    </message>
    <message id="IDS_HC_FIRSTDATA">
        <source>First data sector =</source>
        <translation>First data sector =</translation>
    </message>
    <message id="IDS_HC_PERCLUSTER">
        <source>BPB sectors per cluster</source>
        <translation>BPB sectors per cluster</translation>
    </message>
    <message id="IDS_HC_DATASECTORS">
        <source>Data sectors</source>
        <translation>Data sectors</translation>
    </message>
    <message id="IDS_HC_CLUSTERS">
        <source>clusters</source>
        <translation>clusters</translation>
    </message>
    <message id="IDS_HC_MBYTES">
        <source>Mbytes</source>
        <translation>Mbytes</translation>
    </message>
    <message id="IDS_HC_FATLOCATIONS">
        <source>FAT Locations</source>
        <translation>FAT Locations</translation>
    </message>
    <message id="IDS_HC_UNKNOWNFAT">
        <source>Unknown FAT Locations</source>
        <translation>Unknown FAT Locations</translation>
    </message>
    <message id="IDS_HC_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>No response from ZAVO</translation>
    </message>
    <message id="IDS_HC_INCORRECT">
        <source>Incorrect response from ZAVO</source>
        <translation>Incorrect response from ZAVO</translation>
    </message>
    <message id="IDS_HC_RAMPASS">
        <source>RAM passes test</source>
        <translation>RAM passes test</translation>
    </message>
    <message id="IDS_HC_RAMFAIL">
        <source>RAM test failure</source>
        <translation>RAM test failure</translation>
    </message>
    <message id="IDS_HC_RAMNOTTESTED">
        <source>RAM Not Tested</source>
        <translation>RAM Not Tested</translation>
    </message>
    <message id="IDS_HC_OS">
        <source>Operating System :</source>
        <translation>Operating System :</translation>
    </message>
    <message id="IDS_HC_CPU">
        <source>Processor Speed (Approx) :</source>
        <translation>Processor Speed (Approx) :</translation>
    </message>
    <message id="IDS_HC_TINDRELINFO">
        <source>Tindrel Info :</source>
        <translation>Tindrel Info :</translation>
    </message>
    <message id="IDS_HC_ZAVOINFO">
        <source>ZAVO Info :</source>
        <translation>ZAVO Info :</translation>
    </message>
    <message id="IDS_HC_SOFTWARE">
        <source>Software Version :-</source>
        <translation>Software Version :-</translation>
    </message>
    <message id="IDS_HC_REVISION">
        <source>Revision :</source>
        <translation>Revision :</translation>
    </message>
    <message id="IDS_HC_SERIAL">
        <source>Serial number :</source>
        <translation>Serial number :</translation>
    </message>
    <message id="IDS_HC_SUPPLY">
        <source>Power Supply :</source>
        <translation>Power Supply :</translation>
    </message>
    <message id="IDS_HC_GPSINFO">
        <source>GPS Info :</source>
        <translation>GPS Info :</translation>
    </message>
    <message id="IDS_HC_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Internal Battery Voltage :</translation>
    </message>
    <message id="IDS_HC_CFINFO">
        <source>CF Info :</source>
        <translation>CF Info :</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG">
        <source>In order to correctly load output configure settings</source>
        <translation>In order to correctly load output configure settings</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG2">
        <source>please open output configure and reload file</source>
        <translation>please open output configure and reload file</translation>
    </message>
    <message id="IDS_CLEARRAM">
        <source>Clearing RAM</source>
        <translation>Clearing RAM</translation>
    </message>
    <message id="IDS_CLEARRAMQUERY">
        <source>Are you sure you want to clear the RAM ?</source>
        <translation>Are you sure you want to clear the RAM ?</translation>
    </message>
    <message id="IDS_LOGSETTINGS_CHANGED">
        <source>Log settings have changed</source>
        <translation>Log settings have changed</translation>
    </message>
    <message id="IDS_RAMCLEAR">
        <source>RAM needs to be cleared</source>
        <translation>RAM needs to be cleared</translation>
    </message>
    <message id="IDS_DOWNLOADFIRST">
        <source>Do you wish to download first?</source>
        <translation>Do you wish to download first?</translation>
    </message>
    <message id="IDS_RAMCLEAROK">
        <source>Ram Clear OK</source>
        <translation>Ram Clear OK</translation>
    </message>
    <message id="IDS_RAMCLEARERR">
        <source>Ram clear failure</source>
        <translation>Ram clear failure</translation>
    </message>
    <message id="IDS_RAMLENGTHERR">
        <source>Bad response to read length of logging memory</source>
        <translation>Bad response to read length of logging memory</translation>
    </message>
    <message id="IDS_RAMEMPTY">
        <source>The logging memory is empty: there is nothing to download.</source>
        <translation>The logging memory is empty: there is nothing to download.</translation>
    </message>
    <message id="IDS_DOWNLOADRAM">
        <source>Reading RAM data from ZAVO</source>
        <translation>Reading RAM data from ZAVO</translation>
    </message>
    <message id="IDS_ASMDOWNLOADRAM">
        <source>Reading RAM data from Tindrel</source>
        <translation>Reading RAM data from Tindrel</translation>
    </message>
    <message id="IDS_DOWNLOADERR">
        <source>Timeout on ZAVO download</source>
        <translation>Timeout on ZAVO download</translation>
    </message>
    <message id="IDS_ASMDOWNLOADERR">
        <source>Timeout on Tindrel download</source>
        <translation>Timeout on Tindrel download</translation>
    </message>
    <message id="IDS_CREATEDATAFILE">
        <source>Creating data file</source>
        <translation>Creating data file</translation>
    </message>
    <message id="IDS_CLEARRAM_ITEM">
        <source>Clear RAM</source>
        <translation>Clear RAM</translation>
    </message>
    <message id="IDS_DOWNLOAD_ITEM">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="IDS_LOGRATEGROUP">
        <source>Compact Flash Log Rate</source>
        <translation>Compact Flash Log Rate</translation>
    </message>
    <message id="IDS_LOGRATEHERTZ">
        <source>Log Rate (Hertz)</source>
        <translation>Log Rate (Hertz)</translation>
    </message>
    <message id="IDS_STOPLOGDELAYGROUP">
        <source>Stop Logging Delay</source>
        <translation>Stop Logging Delay</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVING">
        <source>Log Only When Moving</source>
        <translation>Log Only When Moving</translation>
    </message>
    <message id="IDS_STOPDELAY_0">
        <source>0 seconds</source>
        <translation>0 seconds</translation>
    </message>
    <message id="IDS_STOPDELAY_1">
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message id="IDS_STOPDELAY_2">
        <source>2 seconds</source>
        <translation>2 seconds</translation>
    </message>
    <message id="IDS_STOPDELAY_5">
        <source>5 seconds</source>
        <translation>5 seconds</translation>
    </message>
    <message id="IDS_STOPDELAY_10">
        <source>10 seconds</source>
        <translation>10 seconds</translation>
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
        <translation>Other</translation>
    </message>
    <message id="IDS_RESCAN">
        <source>ReScan</source>
        <translation>ReScan</translation>
    </message>
    <message id="IDS_DELETESETTINGS">
        <source>Delete Settings</source>
        <translation>Delete Settings</translation>
    </message>
    <message id="IDS_CANTERMINATION">
        <source>CAN Termination</source>
        <translation>CAN Termination</translation>
    </message>
    <message id="IDS_CANBUSOPERATION">
        <source>CAN Bus Operation</source>
        <translation>CAN Bus Operation</translation>
    </message>
    <message id="IDS_CANBUS_INTERNALITEM">
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNALITEM">
        <source>External</source>
        <translation>External</translation>
    </message>
    <message id="IDS_CANBUS_INTERNAL">
        <source>ZAVO receives and transmits CAN, for use with external ZAVO modules</source>
        <translation>ZAVO receives and transmits CAN, for use with external ZAVO modules</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNAL">
        <source>ZAVO transmits CAN only</source>
        <translation>ZAVO transmits CAN only</translation>
    </message>
    <message id="IDS_CORVANTISBUS">
        <source>Corvantis Bus</source>
        <translation>Corvantis Bus</translation>
    </message>
    <message id="IDS_CLICKTOCHANGE">
        <source>Click to change</source>
        <translation>Click to change</translation>
    </message>
    <message id="IDS_DELETECAN">
        <source>Deleting CAN settings</source>
        <translation>Deleting CAN settings</translation>
    </message>
    <message id="IDS_DELETECANERROR">
        <source>An error ocurred whilst deleting CAN settings</source>
        <translation>An error ocurred whilst deleting CAN settings</translation>
    </message>
    <message id="IDS_SPEEDSENSORSETUP">
        <source>Speed Sensor Set-up</source>
        <translation>Speed Sensor Set-up</translation>
    </message>
    <message id="IDS_DISABLEKALMAN">
        <source>Disabling Kalman Filter</source>
        <translation>Disabling Kalman Filter</translation>
    </message>
    <message id="IDS_ENABLEKALMAN">
        <source>Enabling Kalman Filter</source>
        <translation>Enabling Kalman Filter</translation>
    </message>
    <message id="IDS_KALMANENABLE_ITEM">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="IDS_KALMANDISABLE_ITEM">
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message id="IDS_KALMANDGPS_WARNING">
        <source>Warning:- Enabling Kalman filter whilst DGPS is enabled can cause erroneous data.  To overcome this DGPS will be temporarily disabled.  Do you wish to proceed </source>
        <translation>Warning:- Enabling Kalman filter whilst DGPS is enabled can cause erroneous data.  To overcome this DGPS will be temporarily disabled.  Do you wish to proceed </translation>
    </message>
    <message id="IDS_GPS_UPGRADE">
        <source>Please note there is a firmware upgrade available for the gps engine which will overcome this problem, please contact Corvantis for support.</source>
        <translation>Please note there is a firmware upgrade available for the gps engine which will overcome this problem, please contact Corvantis for support.</translation>
    </message>
    <message id="IDS_APPLYINGPLEASEWAIT">
        <source>Applying Changes - Please Wait</source>
        <translation>Applying Changes - Please Wait</translation>
    </message>
    <message id="IDS_CLOSINGPLEASEWAIT">
        <source>Closing - Please Wait</source>
        <translation>Closing - Please Wait</translation>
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
        <translation>Frequency</translation>
    </message>
    <message id="IDS_PULSECOUNT">
        <source>Pulse Count</source>
        <translation>Pulse Count</translation>
    </message>
    <message id="IDS_EVENTMARKER">
        <source>Event Marker</source>
        <translation>Event Marker</translation>
    </message>
    <message id="IDS_ACTIVE">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="IDS_LOW">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="IDS_HIGH">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="IDS_EDGE">
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
    <message id="IDS_FALLING">
        <source>Falling</source>
        <translation>Falling</translation>
    </message>
    <message id="IDS_RISING">
        <source>Rising</source>
        <translation>Rising</translation>
    </message>
    <message id="IDS_FUEL_USED">
        <source>Fuel used</source>
        <translation>Fuel used</translation>
    </message>
    <message id="IDS_FUEL_FLOW">
        <source>Fuel flow</source>
        <translation>Fuel flow</translation>
    </message>
    <message id="IDS_SIGNAL_TOO_LARGE">
        <source>Signal is too large for message</source>
        <translation>Signal is too large for message</translation>
    </message>
    <message id="IDS_CANTOPEN">
        <source>Could not open</source>
        <translation>Could not open</translation>
    </message>
    <message id="IDS_EXCLUSIVELY">
        <source>exclusively - Try again?</source>
        <translation>exclusively - Try again?</translation>
    </message>
    <message id="IDS_SERIALNUM">
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message id="IDS_IMPORTING">
        <source>Importing</source>
        <translation>Importing</translation>
    </message>
    <message id="IDS_DATABASE">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="IDS_LOADDATABASE">
        <source>Load Database</source>
        <translation>Load Database</translation>
    </message>
    <message id="IDS_ACCELDECEL">
        <source>MFD Accel / Decel Setup</source>
        <translation>MFD Accel / Decel Setup</translation>
    </message>
    <message id="IDS_ACCELDECELERR">
        <source>There is an error in the Accel / Decel Set-up tab</source>
        <translation>There is an error in the Accel / Decel Set-up tab</translation>
    </message>
    <message id="IDS_ACCELDECELERR2">
        <source>Please correct this and then apply changes</source>
        <translation>Please correct this and then apply changes</translation>
    </message>
    <message id="IDS_MFD_CAN">
        <source>MFD CAN Settings</source>
        <translation>MFD CAN Settings</translation>
    </message>
    <message id="IDS_MFD_CANTCREATE">
        <source>Can't create </source>
        <translation>Can't create </translation>
    </message>
    <message id="IDS_CANTLOADMFD">
        <source>Cannot load config file</source>
        <translation>Cannot load config file</translation>
    </message>
    <message id="IDS_MFD_CONFIG">
        <source>MFD Config Display Settings</source>
        <translation>MFD Config Display Settings</translation>
    </message>
    <message id="IDS_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>MFD Screen 1 Settings</translation>
    </message>
    <message id="IDS_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>MFD Screen 2 Settings</translation>
    </message>
    <message id="IDS_DOWNLOADWITHOUTSAVING">
        <source>Data has changed if you continue the changes will not be saved to the config file, proceed?</source>
        <translation>Data has changed if you continue the changes will not be saved to the config file, proceed?</translation>
    </message>
    <message id="IDS_ENTERNEWVALUE">
        <source>Please enter new value</source>
        <translation>Please enter new value</translation>
    </message>
    <message id="IDS_INPUTERROR">
        <source>Data entered is not a valid number</source>
        <translation>Data entered is not a valid number</translation>
    </message>
    <message id="IDS_MFD_KMH">
        <source>kmh</source>
        <translation>kmh</translation>
    </message>
    <message id="IDS_MFD_LAP">
        <source>MFD Lap Timing Settings</source>
        <translation>MFD Lap Timing Settings</translation>
    </message>
    <message id="IDS_LAP_NUMBER">
        <source>Lap Number</source>
        <translation>Lap Number</translation>
    </message>
    <message id="IDS_LAP_TIME">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="IDS_MFD_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>MFD Screen 1 Settings</translation>
    </message>
    <message id="IDS_MFD_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>MFD Screen 2 Settings</translation>
    </message>
    <message id="IDS_MFDERROR">
        <source>An erroror occurred whilst downloading MFD settings</source>
        <translation>An erroror occurred whilst downloading MFD settings</translation>
    </message>
    <message id="IDS_MFDVER_ERR">
        <source>The firmware inside the MFD is an older version</source>
        <translation>The firmware inside the MFD is an older version</translation>
    </message>
    <message id="IDS_MFDVER_ERR2">
        <source>and cannot be used with this software.</source>
        <translation>and cannot be used with this software.</translation>
    </message>
    <message id="IDS_MFDVER_ERR3">
        <source>Please upgrade your MFD to the latest firmware version</source>
        <translation>Please upgrade your MFD to the latest firmware version</translation>
    </message>
    <message id="IDS_MFD_MPH">
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_PARAM_NAMES">
        <source>MFD Param Names</source>
        <translation>MFD Param Names</translation>
    </message>
    <message id="IDS_PARAMETERLISTDIFFERS">
        <source>The parameter list stored in config diffwers to that stored in MFD</source>
        <translation>The parameter list stored in config diffwers to that stored in MFD</translation>
    </message>
    <message id="IDS_PLEASEUPGRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Please upgrade your version of ZAVO Tools</translation>
    </message>
    <message id="IDS_PRESETTESTS">
        <source>Preset Tests</source>
        <translation>Preset Tests</translation>
    </message>
    <message id="IDS_READMFD">
        <source>MFD Info</source>
        <translation>MFD Info</translation>
    </message>
    <message id="IDS_TARGET">
        <source>MFD Target Graph Settings</source>
        <translation>MFD Target Graph Settings</translation>
    </message>
    <message id="IDS_UNABLETOUPDATEPARAMS">
        <source>Unable to update the parameters being displayed</source>
        <translation>Unable to update the parameters being displayed</translation>
    </message>
    <message id="IDS_UPDATINGMFD">
        <source>Updating MFD Data</source>
        <translation>Updating MFD Data</translation>
    </message>
    <message id="IDS_MFD_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>Data has changed if you continue you will lose changes, proceed?</translation>
    </message>
    <message id="IDS_OPTION_UNAVAILABLE">
        <source>This option is unavailable with your current version of MFD firmware.  Please upgrade your MFD firmware if you require this option</source>
        <translation>This option is unavailable with your current version of MFD firmware.  Please upgrade your MFD firmware if you require this option</translation>
    </message>
    <message id="IDS_MFDBADNUMBER">
        <source>A setting inside the MFD is not a number; the MFD settings cannot be shown</source>
        <translation>A setting inside the MFD is not a number; the MFD settings cannot be shown</translation>
    </message>
    <message id="IDS_MFDFILEDAMAGED">
        <source>The MFD settings in this file are damaged; nothing was loaded:</source>
        <translation>The MFD settings in this file are damaged; nothing was loaded:</translation>
    </message>
    <message id="IDS_MFDTARGETRANGE">
        <source>The MFD shows at most 5 characters: enter a number from -9999 to 99999</source>
        <translation>The MFD shows at most 5 characters: enter a number from -9999 to 99999</translation>
    </message>
    <message id="IDS_MFDLOGGERSECTION">
        <source>The logger settings of this file cannot be loaded; nothing was loaded</source>
        <translation>The logger settings of this file cannot be loaded; nothing was loaded</translation>
    </message>
    <message id="IDS_LOGRATEWARNING">
        <source>(This should be 20 Hz for normal operation)</source>
        <translation>(This should be 20 Hz for normal operation)</translation>
    </message>
    <message id="IDS_ZVLLOGRATEWARNING">
        <source>(This should be 100 Hz for normal operation)</source>
        <translation>(This should be 100 Hz for normal operation)</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVINGITEM">
        <source>Only When Moving</source>
        <translation>Only When Moving</translation>
    </message>
    <message id="IDS_LOGCONTINUOUSLY">
        <source>Continuously</source>
        <translation>Continuously</translation>
    </message>
    <message id="IDS_CANTXIDENT">
        <source>CAN Tx Ident</source>
        <translation>CAN Tx Ident</translation>
    </message>
    <message id="IDS_FORMAT">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="IDS_HEXADECIMAL">
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message id="IDS_DECIMAL">
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message id="IDS_SENDGPSMESSAGE">
        <source>Send message to GPS board</source>
        <translation>Send message to GPS board</translation>
    </message>
    <message id="IDS_DGPSDISABLE_ITEM">
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message id="IDS_ENABLESBAS_ITEM">
        <source>Enable SBAS</source>
        <translation>Enable SBAS</translation>
    </message>
    <message id="IDS_ENABLEBASESTATION_ITEM">
        <source>Enable Local (BaseStation)</source>
        <translation>Enable Local (BaseStation)</translation>
    </message>
    <message id="IDS_40CMDGPS">
        <source>40cm DGPS</source>
        <translation>40cm DGPS</translation>
    </message>
    <message id="IDS_20CMDGPS">
        <source>20cm DGPS</source>
        <translation>20cm DGPS</translation>
    </message>
    <message id="IDS_RTK_ITEM">
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message id="IDS_DISABLINGDGPS">
        <source>Disabling DGPS</source>
        <translation>Disabling DGPS</translation>
    </message>
    <message id="IDS_ENABLINGDGPS">
        <source>Enabling DGPS</source>
        <translation>Enabling DGPS</translation>
    </message>
    <message id="IDS_ENABLINGBASESTATION">
        <source>Enabling corrections from Basestation</source>
        <translation>Enabling corrections from Basestation</translation>
    </message>
    <message id="IDS_TEXTTOOLONG">
        <source>The text is too long: at most 255 characters can be sent to the receiver</source>
        <translation>The text is too long: at most 255 characters can be sent to the receiver</translation>
    </message>
    <message id="IDS_CANTXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Tx Identifiers</translation>
    </message>
    <message id="IDS_VESKSETUP">
        <source>ZAVO Vesk Setup</source>
        <translation>ZAVO Vesk Setup</translation>
    </message>
    <message id="IDS_KASETUP">
        <source>ZAVO KA Set-up</source>
        <translation>ZAVO KA Set-up</translation>
    </message>
    <message id="IDS_TDLBOX_CAPTION">
        <source>Tindrel</source>
        <translation>Tindrel</translation>
    </message>
    <message id="IDS_TDLBOX_INFO">
        <source>Tindrel Info</source>
        <translation>Tindrel Info</translation>
    </message>
    <message id="IDS_TDLBOXTIMEDATE">
        <source>Tindrel Date / Time :</source>
        <translation>Tindrel Date / Time :</translation>
    </message>
    <message id="IDS_GPSFORMAT_GROUP">
        <source>GPS Message Format</source>
        <translation>GPS Message Format</translation>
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
        <translation>Serial Rate (Hertz)</translation>
    </message>
    <message id="IDS_SERIALRATEWARNING">
        <source>(Serial Rate cannot be greater than log rate)</source>
        <translation>(Serial Rate cannot be greater than log rate)</translation>
    </message>
    <message id="IDS_SERIALRATEINVALID">
        <source>Serial Rate is not valid</source>
        <translation>Serial Rate is not valid</translation>
    </message>
    <message id="IDS_SPEEDLEVEL">
        <source>Speed Level</source>
        <translation>Speed Level</translation>
    </message>
    <message id="IDS_POSITIONLEVEL">
        <source>Position Level</source>
        <translation>Position Level</translation>
    </message>
    <message id="IDS_GPSOPTIMISATIONFAIL">
        <source>An error ocurred whilst setting GPS optimisation level</source>
        <translation>An error ocurred whilst setting GPS optimisation level</translation>
    </message>
    <message id="IDS_SETSMOOTHFAIL">
        <source>An error ocurred whilst setting GPS smooth levels</source>
        <translation>An error ocurred whilst setting GPS smooth levels</translation>
    </message>
    <message id="IDS_XTDID">
        <source>Xtd ID</source>
        <translation>Xtd ID</translation>
    </message>
    <message id="IDS_CALIBRATE">
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message id="IDS_CANCONFIG_TAB">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_CHOOSECONDITIONFOROPTION">
        <source>Choose a condition for option</source>
        <translation>Choose a condition for option</translation>
    </message>
    <message id="IDS_IMUFIRMWARE">
        <source>IMU Kalman Filter requires IMU firmware V1.25 or higher. Detected IMU firmware is V</source>
        <translation>IMU Kalman Filter requires IMU firmware V1.25 or higher. Detected IMU firmware is V</translation>
    </message>
    <message id="IDS_IMULOGRATE">
        <source>Log rate must be set to 100Hz when using IMU Kalman Filter; resetting to 100Hz.</source>
        <translation>Log rate must be set to 100Hz when using IMU Kalman Filter; resetting to 100Hz.</translation>
    </message>
    <message id="IDS_IMU_VEHSEP">
        <source>The IMU Kalman filter needs a 100 Hz log rate and cannot be used with vehicle separation: it is switched off.</source>
        <translation>The IMU Kalman filter needs a 100 Hz log rate and cannot be used with vehicle separation: it is switched off.</translation>
    </message>
    <message id="IDS_INTADCAL_CALIBRATING">
        <source>Calibrating Internal AD</source>
        <translation>Calibrating Internal AD</translation>
    </message>
    <message id="IDS_INTADCAL_CHANNELS">
        <source>Channels - </source>
        <translation>Channels - </translation>
    </message>
    <message id="IDS_INTADCAL_COMPLETE">
        <source>Calibration Complete</source>
        <translation>Calibration Complete</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER12">
        <source>Enter actual 12 volts value</source>
        <translation>Enter actual 12 volts value</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER5">
        <source>Enter actual 5 volts value</source>
        <translation>Enter actual 5 volts value</translation>
    </message>
    <message id="IDS_INTADCAL_FAILED">
        <source>Calibration Failed</source>
        <translation>Calibration Failed</translation>
    </message>
    <message id="IDS_INTADCAL_HAVEFAILED">
        <source> have failed calibration</source>
        <translation> have failed calibration</translation>
    </message>
    <message id="IDS_INTADCAL_INCOMPLETE">
        <source>Calibration incomplete: the logger did not take every value of channel </source>
        <translation>Calibration incomplete: the logger did not take every value of channel </translation>
    </message>
    <message id="IDS_INTADCAL_NORESPONSE">
        <source>No response from ZAVO LO</source>
        <translation>No response from ZAVO LO</translation>
    </message>
    <message id="IDS_INTADCAL_NOTANUMBER">
        <source>Exiting Calibration - value entered was not a valid number</source>
        <translation>Exiting Calibration - value entered was not a valid number</translation>
    </message>
    <message id="IDS_INTADCAL_NOTWRITTEN">
        <source>Equal readings at 5 and 12 volts give no calibration; nothing was written for channels </source>
        <translation>Equal readings at 5 and 12 volts give no calibration; nothing was written for channels </translation>
    </message>
    <message id="IDS_INTADCAL_USEANYWAY">
        <source>Do you wish to use these values anyway</source>
        <translation>Do you wish to use these values anyway</translation>
    </message>
    <message id="IDS_INTADCAL_WRITING">
        <source>Writing Calibration values to ZAVO</source>
        <translation>Writing Calibration values to ZAVO</translation>
    </message>
    <message id="IDS_INTERNALAD_TAB">
        <source>Internal AD </source>
        <translation>Internal AD </translation>
    </message>
    <message id="IDS_ISNOTAVALIDNUMBER">
        <source>is not a valid number</source>
        <translation>is not a valid number</translation>
    </message>
    <message id="IDS_LAT">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDS_LONG">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CHANNEL">
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CONDITION">
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message id="IDS_LOGOPTIONS_USED">
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message id="IDS_LOGOPTIONS_VALUE">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="IDS_OPT_HIGHDYNAMICS">
        <source>High dynamics</source>
        <translation>High dynamics</translation>
    </message>
    <message id="IDS_OPT_LOWDYNAMICS">
        <source>Low dynamics</source>
        <translation>Low dynamics</translation>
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
        <translation>In order to enable RTK mode Log Rate must be 50 Hz or less</translation>
    </message>
    <message id="IDS_RTK_NEEDS50HZ2">
        <source>Please modify the Log Rate before enabling RTK mode</source>
        <translation>Please modify the Log Rate before enabling RTK mode</translation>
    </message>
    <message id="IDS_RTK_NO100HZ">
        <source>In order to set Log Rate to 100 Hz you need to disable RTK mode</source>
        <translation>In order to set Log Rate to 100 Hz you need to disable RTK mode</translation>
    </message>
    <message id="IDS_RTK_NO100HZ2">
        <source>Please disable RTK mode before selecting 100 Hz Log Rate</source>
        <translation>Please disable RTK mode before selecting 100 Hz Log Rate</translation>
    </message>
    <message id="IDS_SATELLITES">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_SSwithSlip_SETUP">
        <source>ZVS-RN Set-up</source>
        <translation>ZVS-RN Set-up</translation>
    </message>
    <message id="IDS_TRIGEVENTTIME">
        <source>Trigger Event Time</source>
        <translation>Trigger Event Time</translation>
    </message>
    <message id="IDS_TXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Tx Identifiers</translation>
    </message>
    <message id="IDS_USEIMU">
        <source>Use IMU</source>
        <translation>Use IMU</translation>
    </message>
    <message id="IDS_VALUEFOROPTION">
        <source>Value for option</source>
        <translation>Value for option</translation>
    </message>
    <message id="IDS_VEHSEP_LOCAL">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="IDS_VEHSEP_MODE">
        <source>Vehicle Separation Mode</source>
        <translation>Vehicle Separation Mode</translation>
    </message>
    <message id="IDS_VEHSEP_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK">
        <source>This unit does not have RTK capability.</source>
        <translation>This unit does not have RTK capability.</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK2">
        <source>Please select an available DGPS mode</source>
        <translation>Please select an available DGPS mode</translation>
    </message>
    <message id="IDS_VEHSEP_REMOTE">
        <source>Remote</source>
        <translation>Remote</translation>
    </message>
    <message id="IDS_VEHSEP_STATIC">
        <source>Static Point</source>
        <translation>Static Point</translation>
    </message>
    <message id="IDS_VEHSEP_TAB">
        <source>Vehicle Separation</source>
        <translation>Vehicle Separation</translation>
    </message>
    <message id="IDS_VEHSEP_WRITEFAIL">
        <source>An error occurred trying to write vehicle separation CAN data</source>
        <translation>An error occurred trying to write vehicle separation CAN data</translation>
    </message>
    <message id="IDS_VEL">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONS_CAPTION">
        <source>ZAVO LO Log Options</source>
        <translation>ZAVO LO Log Options</translation>
    </message>
    <message id="IDS_ZVLRP_SETUP">
        <source>ZAVO LORP Set-up</source>
        <translation>ZAVO LORP Set-up</translation>
    </message>
    <message id="IDS_ZVL_SETUP">
        <source>ZAVO LO Set-up</source>
        <translation>ZAVO LO Set-up</translation>
    </message>
    <message id="IDS_SLIPOFFSET">
        <source>Slip Offset</source>
        <translation>Slip Offset</translation>
    </message>
    <message id="IDS_SEPARATION">
        <source>Separation</source>
        <translation>Separation</translation>
    </message>
    <message id="IDS_ANTENNASWAPPED">
        <source>Antenna are swapped</source>
        <translation>Antenna are swapped</translation>
    </message>
    <message id="IDS_ANTENNANOTSWAPPED">
        <source>Antenna are not swapped</source>
        <translation>Antenna are not swapped</translation>
    </message>
    <message id="IDS_ZVSRNVELSMOOTH">
        <source>Speed Smooth -</source>
        <translation>Speed Smooth -</translation>
    </message>
    <message id="IDS_ZVSRNSLIPSMOOTH">
        <source>Slip Smooth -</source>
        <translation>Slip Smooth -</translation>
    </message>
    <message id="IDS_LEVELYES">
        <source>Level - Yes</source>
        <translation>Level - Yes</translation>
    </message>
    <message id="IDS_LEVELNO">
        <source>Level - No</source>
        <translation>Level - No</translation>
    </message>
    <message id="IDS_LEVELUNKNOWN">
        <source>Level - ----</source>
        <translation>Level - ----</translation>
    </message>
    <message id="IDS_PITCHOFFSET">
        <source>Pitch Offset</source>
        <translation>Pitch Offset</translation>
    </message>
    <message id="IDS_GYROENABLED">
        <source>Gyro enabled</source>
        <translation>Gyro enabled</translation>
    </message>
    <message id="IDS_GYRONOTENABLED">
        <source>Gyro not enabled</source>
        <translation>Gyro not enabled</translation>
    </message>
    <message id="IDS_PITCHSMOOTH">
        <source>Pitch Smooth -</source>
        <translation>Pitch Smooth -</translation>
    </message>
    <message id="IDS_OPCONFIG_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_OPCONFIG_APPLY">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSE">
        <source>Close Output Configure</source>
        <translation>Close Output Configure</translation>
    </message>
    <message id="IDS_OPCONFIG_CONTINUE">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="IDS_OPCONFIG_TESTCLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_OPCONFIG_CHANGED">
        <source>Settings have changed</source>
        <translation>Settings have changed</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSEANYWAY">
        <source>Do you wish to close without saving?</source>
        <translation>Do you wish to close without saving?</translation>
    </message>
    <message id="IDS_OPCONFIG_DOWNLOADFAIL">
        <source>An erroror occurred whilst downloading output configure settings</source>
        <translation>An erroror occurred whilst downloading output configure settings</translation>
    </message>
    <message id="IDS_OPCONFIG_RECEIVERFAIL">
        <source>The GPS receiver did not answer the output message command</source>
        <translation>The GPS receiver did not answer the output message command</translation>
    </message>
    <message id="IDS_OPCONFIG_SETVALUEFAIL">
        <source>Failed to set new value</source>
        <translation>Failed to set new value</translation>
    </message>
    <message id="IDS_ZVLOPCONFIG_CAPTION">
        <source>ZAVO L -  Output Configure</source>
        <translation>ZAVO L -  Output Configure</translation>
    </message>
    <message id="IDS_OPCONFIG_FREQGROUP">
        <source>Frequency Settings</source>
        <translation>Frequency Settings</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEGROUP">
        <source>Analogue Settings</source>
        <translation>Analogue Settings</translation>
    </message>
    <message id="IDS_OPCONFIG_PPM">
        <source>Pulses Per Meter</source>
        <translation>Pulses Per Meter</translation>
    </message>
    <message id="IDS_OPCONFIG_MAXVEL">
        <source>Max Velocity</source>
        <translation>Max Velocity</translation>
    </message>
    <message id="IDS_OPCONFIG_KHZ">
        <source>Khz</source>
        <translation>Khz</translation>
    </message>
    <message id="IDS_OPCONFIG_MINSPEED">
        <source>Min Speed Before Output</source>
        <translation>Min Speed Before Output</translation>
    </message>
    <message id="IDS_OPCONFIG_VOLTS">
        <source>Volts</source>
        <translation>Volts</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analogue 1</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analogue 2</translation>
    </message>
    <message id="IDS_OPCONFIG_SOURCE">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="IDS_OPCONFIG_5VOLTS">
        <source>5 volts = </source>
        <translation>5 volts = </translation>
    </message>
    <message id="IDS_OPCONFIG_0VOLTS">
        <source>0 volts = </source>
        <translation>0 volts = </translation>
    </message>
    <message id="IDS_OPCONFIG_LEVELGROUP">
        <source>Level Settings</source>
        <translation>Level Settings</translation>
    </message>
    <message id="IDS_OPCONFIG_CONDITION">
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message id="IDS_OPCONFIG_VALUE">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="IDS_OPCONFIG_HYSTERESIS">
        <source>Hysteresis Value</source>
        <translation>Hysteresis Value</translation>
    </message>
    <message id="IDS_OPCONFIG_TOLERANCE">
        <source>Tolerance Value</source>
        <translation>Tolerance Value</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEINVALID">
        <source>Analogue settings are invalid, please correct</source>
        <translation>Analogue settings are invalid, please correct</translation>
    </message>
    <message id="IDS_OPCONFIG_AN1INVALID">
        <source>Analogue 1 settings are invalid.</source>
        <translation>Analogue 1 settings are invalid.</translation>
    </message>
    <message id="IDS_OPCONFIG_AN2INVALID">
        <source>Analogue 2 settings are invalid.</source>
        <translation>Analogue 2 settings are invalid.</translation>
    </message>
    <message id="IDS_OPCONFIG_5VABOVE0V">
        <source>5 volts value must be greater than 0 volts value</source>
        <translation>5 volts value must be greater than 0 volts value</translation>
    </message>
    <message id="IDS_OPSRC_SPEED">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="IDS_OPSRC_HEADING">
        <source>Heading</source>
        <translation>Heading</translation>
    </message>
    <message id="IDS_OPSRC_HEIGHT">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="IDS_OPSRC_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Vertical Velocity</translation>
    </message>
    <message id="IDS_OPSRC_LONGACC">
        <source>GPS Longacc</source>
        <translation>GPS Longacc</translation>
    </message>
    <message id="IDS_OPSRC_LATACC">
        <source>GPS Latacc</source>
        <translation>GPS Latacc</translation>
    </message>
    <message id="IDS_OPUNIT_DEGREES">
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
    <message id="IDS_LVL_SATELLITES">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_LVL_UTC">
        <source>UTC Time</source>
        <translation>UTC Time</translation>
    </message>
    <message id="IDS_LVL_LATITUDE">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDS_LVL_LONGITUDE">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDS_LVL_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Vertical Speed</translation>
    </message>
    <message id="IDS_LVL_BRAKESTOP">
        <source>Brakestop Distance</source>
        <translation>Brakestop Distance</translation>
    </message>
    <message id="IDS_LVL_ACCDIST">
        <source>Accumulated Distance</source>
        <translation>Accumulated Distance</translation>
    </message>
    <message id="IDS_LVL_GLONASS">
        <source>Glonass Sats</source>
        <translation>Glonass Sats</translation>
    </message>
    <message id="IDS_LVL_GPSSATS">
        <source>GPS Sats</source>
        <translation>GPS Sats</translation>
    </message>
    <message id="IDS_LVL_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Yaw Rate</translation>
    </message>
    <message id="IDS_LVL_IMUSTATUS">
        <source>IMU Kalman Filter Status (ZVLe Only)</source>
        <translation>IMU Kalman Filter Status (ZVLe Only)</translation>
    </message>
    <message id="IDS_LVL_SOLUTION">
        <source>Solution Type</source>
        <translation>Solution Type</translation>
    </message>
    <message id="IDS_LVL_VELQUALITY">
        <source>Velocity Quality</source>
        <translation>Velocity Quality</translation>
    </message>
    <message id="IDS_LVL_TRIGGER">
        <source>Trigger Event Time</source>
        <translation>Trigger Event Time</translation>
    </message>
    <message id="IDS_LVL_LOGGINGSTATE">
        <source>Logging State</source>
        <translation>Logging State</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN1">
        <source>Your ZAVO is about to enter a special mode.</source>
        <translation>Your ZAVO is about to enter a special mode.</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN2">
        <source>In this mode you can force the SOURCE output to </source>
        <translation>In this mode you can force the SOURCE output to </translation>
    </message>
    <message id="IDS_OPTEST_VWARN2">
        <source>In this mode you can force the VELOCITY output to </source>
        <translation>In this mode you can force the VELOCITY output to </translation>
    </message>
    <message id="IDS_ZVLTEST_WARN3">
        <source>a required value.</source>
        <translation>a required value.</translation>
    </message>
    <message id="IDS_OPTEST_WARN4">
        <source>This allows you to check the ANALOGUE and DIGITAL </source>
        <translation>This allows you to check the ANALOGUE and DIGITAL </translation>
    </message>
    <message id="IDS_OPTEST_WARN5">
        <source>outputs are performing as expected.</source>
        <translation>outputs are performing as expected.</translation>
    </message>
    <message id="IDS_OPTEST_WARN6">
        <source>Do you wish to continue?</source>
        <translation>Do you wish to continue?</translation>
    </message>
    <message id="IDS_ZVLTEST_VALUE">
        <source>Value Required</source>
        <translation>Value Required</translation>
    </message>
    <message id="IDS_ZVLTEST_NOTVALID">
        <source>Value Entered is not Valid, please enter a valid number</source>
        <translation>Value Entered is not Valid, please enter a valid number</translation>
    </message>
    <message id="IDS_OPTEST_VELOCITY">
        <source>Velocity Required</source>
        <translation>Velocity Required</translation>
    </message>
    <message id="IDS_OPTEST_UNITS">
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message id="IDS_OPTEST_KMH">
        <source>kmh</source>
        <translation>kmh</translation>
    </message>
    <message id="IDS_OPTEST_MPH">
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_OPTEST_KNOTS">
        <source>knots</source>
        <translation>knots</translation>
    </message>
    <message id="IDS_OPTEST_CLOSING">
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message id="IDS_ZAVOTYPE_UNKNOWN">
        <source>Invalid ZAVO data</source>
        <translation>Invalid ZAVO data</translation>
    </message>
    <message id="IDS_ZAVOTYPE_ERR">
        <source>ZAVO data is not for the type of ZAVO you are currently connected to</source>
        <translation>ZAVO data is not for the type of ZAVO you are currently connected to</translation>
    </message>
    <message id="IDS_CONFIG_INTADREAD">
        <source>Internal A/D channel %1 could not be read from the ZAVO: the settings were not saved</source>
        <translation>Internal A/D channel %1 could not be read from the ZAVO: the settings were not saved</translation>
    </message>
    <message id="IDS_CONFIG_INTADWRITE">
        <source>Internal A/D channel %1 could not be written to the ZAVO</source>
        <translation>Internal A/D channel %1 could not be written to the ZAVO</translation>
    </message>
    <message id="IDS_CONFIG_VCIWRITE">
        <source>Channel %1 of the internal vehicle CAN module could not be written</source>
        <translation>Channel %1 of the internal vehicle CAN module could not be written</translation>
    </message>
    <message id="IDS_SLIPSRC_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Lateral Acceleration</translation>
    </message>
    <message id="IDS_SLIPSRC_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Longitudinal Acceleration</translation>
    </message>
    <message id="IDS_SLIPSRC_SLIP">
        <source>Slip Angle</source>
        <translation>Slip Angle</translation>
    </message>
    <message id="IDS_SLIPSRC_PITCH">
        <source>Pitch Angle</source>
        <translation>Pitch Angle</translation>
    </message>
    <message id="IDS_SLIPSRC_ROLL">
        <source>Roll Angle</source>
        <translation>Roll Angle</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ1">
        <source>Frequency 1</source>
        <translation>Frequency 1</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ2">
        <source>Frequency 2</source>
        <translation>Frequency 2</translation>
    </message>
    <message id="IDS_SLIPOP_MAXSPEED">
        <source>Max Speed</source>
        <translation>Max Speed</translation>
    </message>
    <message id="IDS_SLIPOP_MAX">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="IDS_SLIPOP_MINVALUE">
        <source>Min Value Before Output</source>
        <translation>Min Value Before Output</translation>
    </message>
    <message id="IDS_SLIPOP_5VOLTS">
        <source>5 volts =</source>
        <translation>5 volts =</translation>
    </message>
    <message id="IDS_SLIPOP_NEG5VOLTS">
        <source>-5 volts =</source>
        <translation>-5 volts =</translation>
    </message>
    <message id="IDS_SLIPOP_FREQINVALID">
        <source>Frequency settings are invalid, please correct</source>
        <translation>Frequency settings are invalid, please correct</translation>
    </message>
    <message id="IDS_RNTEST_WARN1">
        <source>Your unit is about to enter a special mode.  In this mode you can force the SOURCE </source>
        <translation>Your unit is about to enter a special mode.  In this mode you can force the SOURCE </translation>
    </message>
    <message id="IDS_RNTEST_WARN2">
        <source>output to a required value.</source>
        <translation>output to a required value.</translation>
    </message>
    <message id="IDS_RNTEST_WARN3">
        <source>This allows you to check the ANALOGUE and DIGITAL  outputs are performing as </source>
        <translation>This allows you to check the ANALOGUE and DIGITAL  outputs are performing as </translation>
    </message>
    <message id="IDS_RNTEST_WARN4">
        <source>expected.</source>
        <translation>expected.</translation>
    </message>
    <message id="IDS_RNTEST_ENABLINGGPS">
        <source>Enabling GPS</source>
        <translation>Enabling GPS</translation>
    </message>
    <message id="IDS_RNTEST_DISABLINGGPS">
        <source>Disabling GPS</source>
        <translation>Disabling GPS</translation>
    </message>
    <message id="IDS_SLIPMODULE_READFAIL">
        <source>The output settings of the module in slot %1 could not be read from address %2 (%3 bytes missing); the outputs those bytes belong to keep the values shown before.</source>
        <translation>The output settings of the module in slot %1 could not be read from address %2 (%3 bytes missing); the outputs those bytes belong to keep the values shown before.</translation>
    </message>
    <message id="IDS_SLIPMODULE_WRITEFAIL">
        <source>The output settings could not be written to the module in slot %1 at address %2; the bytes after it were not written and the module may hold a mix of old and new settings.</source>
        <translation>The output settings could not be written to the module in slot %1 at address %2; the bytes after it were not written and the module may hold a mix of old and new settings.</translation>
    </message>
    <message id="IDS_SLIPMODULE_TESTFAIL">
        <source>The module in slot %1 did not take the test value at address %2</source>
        <translation>The module in slot %1 did not take the test value at address %2</translation>
    </message>
    <message id="IDS_GPS2_FWREVISION">
        <source>Requesting GPS 2 F/W Revision</source>
        <translation>Requesting GPS 2 F/W Revision</translation>
    </message>
    <message id="IDS_GPS2_INFORMATION">
        <source>Requesting GPS 2 Information</source>
        <translation>Requesting GPS 2 Information</translation>
    </message>
    <message id="IDS_GPS2_REVISION">
        <source>Revision :</source>
        <translation>Revision :</translation>
    </message>
    <message id="IDS_ROLLSMOOTH">
        <source>Roll Smooth -</source>
        <translation>Roll Smooth -</translation>
    </message>
    <message id="IDS_ROLLOFFSET">
        <source>Roll Offset</source>
        <translation>Roll Offset</translation>
    </message>
    <message id="IDS_CANPORT">
        <source>CAN Port</source>
        <translation>CAN Port</translation>
    </message>
    <message id="IDS_RS232PORT">
        <source>RS232 Port</source>
        <translation>RS232 Port</translation>
    </message>
    <message id="IDS_CHECKINGRTKMODE">
        <source>Checking RTK mode</source>
        <translation>Checking RTK mode</translation>
    </message>
    <message id="IDS_SETTINGGPSOPTIMISATION">
        <source>Setting GPS optimisation</source>
        <translation>Setting GPS optimisation</translation>
    </message>
    <message id="IDS_VCIDB_NOTREAD">
        <source>The database %1 could not be read (%2); nothing was loaded.</source>
        <translation>The database %1 could not be read (%2); nothing was loaded.</translation>
    </message>
    <message id="IDS_DISPLAYREFUSED">
        <source>The display did not accept the request.</source>
        <translation>The display did not accept the request.</translation>
    </message>
    <message id="IDS_DISPLAYNOANSWER">
        <source>The display did not answer.</source>
        <translation>The display did not answer.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYREADERR">
        <source>The settings of the graph display could not be read; the values shown are not the display's.</source>
        <translation>The settings of the graph display could not be read; the values shown are not the display's.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYWRITEERR">
        <source>The settings could not be written to the graph display:</source>
        <translation>The settings could not be written to the graph display:</translation>
    </message>
    <message id="IDS_FASTVERIFY_FAIL">
        <source>Read back after writing, the unit's memory differs from what was written at address $%1.</source>
        <translation>Read back after writing, the unit's memory differs from what was written at address $%1.</translation>
    </message>
    <message id="IDS_CMS_WRONGSIZE">
        <source>After its header line it holds %1 bytes of settings, where a module's settings are %2 bytes.</source>
        <translation>After its header line it holds %1 bytes of settings, where a module's settings are %2 bytes.</translation>
    </message>
    <message id="IDS_NOTESTFOUND">
        <source>No test was found in this file with the current test set-up.</source>
        <translation>No test was found in this file with the current test set-up.</translation>
    </message>
    <message id="IDS_AUTOSAVE_UNSAVED">
        <source>Tests of this run whose results were not auto-saved: %1</source>
        <translation>Tests of this run whose results were not auto-saved: %1</translation>
    </message>
    <message id="IDS_CFG_CANNOTCREATEDIR">
        <source>cannot create directory</source>
        <translation>cannot create directory</translation>
    </message>
    <message id="IDS_CFG_ERRORASSIGNING">
        <source>error assigning file</source>
        <translation>error assigning file</translation>
    </message>
    <message id="IDS_WBPART_CHANNELS">
        <source>the channels to log</source>
        <translation>the channels to log</translation>
    </message>
    <message id="IDS_WBPART_MODULEWORD">
        <source>the module bus settings</source>
        <translation>the module bus settings</translation>
    </message>
    <message id="IDS_WBPART_LOGRATE">
        <source>the log rate</source>
        <translation>the log rate</translation>
    </message>
    <message id="IDS_WBPART_STOPDELAY">
        <source>the stop logging delay</source>
        <translation>the stop logging delay</translation>
    </message>
    <message id="IDS_WBPART_CANMODE">
        <source>the CAN bus mode</source>
        <translation>the CAN bus mode</translation>
    </message>
    <message id="IDS_WBPART_CANTXIDENTS">
        <source>the CAN transmit identifiers</source>
        <translation>the CAN transmit identifiers</translation>
    </message>
    <message id="IDS_WBPART_CANBAUD">
        <source>the CAN baud rate</source>
        <translation>the CAN baud rate</translation>
    </message>
    <message id="IDS_WBPART_MODULEBUS">
        <source>the choice of the module bus</source>
        <translation>the choice of the module bus</translation>
    </message>
    <message id="IDS_WBPART_LOGCONDITIONS">
        <source>the log conditions</source>
        <translation>the log conditions</translation>
    </message>
    <message id="IDS_WBPART_SERIALRATE">
        <source>the serial output rate</source>
        <translation>the serial output rate</translation>
    </message>
    <message id="IDS_WBPART_KALMAN">
        <source>the Kalman filter</source>
        <translation>the Kalman filter</translation>
    </message>
    <message id="IDS_WBPART_SMOOTHING">
        <source>the GPS smoothing</source>
        <translation>the GPS smoothing</translation>
    </message>
    <message id="IDS_WBPART_IMUKALMAN">
        <source>the inertial Kalman filter</source>
        <translation>the inertial Kalman filter</translation>
    </message>
    <message id="IDS_WBPART_GPSFORMAT">
        <source>the GPS output format</source>
        <translation>the GPS output format</translation>
    </message>
    <message id="IDS_WBPART_TERMINATION">
        <source>the CAN termination</source>
        <translation>the CAN termination</translation>
    </message>
    <message id="IDS_WBPART_CANRESTART">
        <source>the restart of the CAN bus</source>
        <translation>the restart of the CAN bus</translation>
    </message>
    <message id="IDS_WBPART_VEHICLESEPARATION">
        <source>the vehicle separation settings</source>
        <translation>the vehicle separation settings</translation>
    </message>
    <message id="IDS_WBPART_LEVELSOURCE">
        <source>the source of the level output</source>
        <translation>the source of the level output</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILEDNOPART">
        <source>The settings could not be written to the logger.</source>
        <translation>The settings could not be written to the logger.</translation>
    </message>
    <message id="IDS_WRITEBACK_WRITTENPARTS">
        <source>Written: %1.</source>
        <translation>Written: %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_UNWRITTENPARTS">
        <source>Not written, or only in part: %1.</source>
        <translation>Not written, or only in part: %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTED">
        <source>The writing of the settings was aborted: the logger now holds only part of the new settings.</source>
        <translation>The writing of the settings was aborted: the logger now holds only part of the new settings.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTEDALLWRITTEN">
        <source>The set-up was aborted once the new settings were written: the logger holds all of them.</source>
        <translation>The set-up was aborted once the new settings were written: the logger holds all of them.</translation>
    </message>
    <message id="IDS_SETUP_READINCOMPLETE">
        <source>The logger's settings could not all be read, so the set-up is not opened: closing it would write values that were not read back to the logger. Check the connection to the logger and try again.</source>
        <translation>The logger's settings could not all be read, so the set-up is not opened: closing it would write values that were not read back to the logger. Check the connection to the logger and try again.</translation>
    </message>
    <message id="IDS_SETUP_NOTREADPART">
        <source>This setting did not come: %1.</source>
        <translation>This setting did not come: %1.</translation>
    </message>
    <message id="IDS_SETUP_READABORTED">
        <source>The reading of the settings was aborted: none of the logger's settings was changed.</source>
        <translation>The reading of the settings was aborted: none of the logger's settings was changed.</translation>
    </message>
    <message id="IDS_WAITINGFORLOGGER">
        <source>Waiting for the logger</source>
        <translation>Waiting for the logger</translation>
    </message>
    <message id="IDS_OUTPUTS_READFAIL">
        <source>The output settings could not be read from the logger, so the output configuration is not opened: values that were not read must not be applied. Check the connection to the logger and try again.</source>
        <translation>The output settings could not be read from the logger, so the output configuration is not opened: values that were not read must not be applied. Check the connection to the logger and try again.</translation>
    </message>
    <message id="IDS_UNKNOWNEDITION">
        <source>Unknown edition &quot;%1&quot;: the editions are 0 to 4.</source>
        <translation>Unknown edition &quot;%1&quot;: the editions are 0 to 4.</translation>
    </message>
    <message id="IDS_CMD_USAGE">
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message id="IDS_CMD_OPTIONSWORD">
        <source>options</source>
        <translation>options</translation>
    </message>
    <message id="IDS_CMD_OPTIONS">
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message id="IDS_CMD_ARGUMENTS">
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message id="IDS_CMD_HELP">
        <source>Shows these options and ends.</source>
        <translation>Shows these options and ends.</translation>
    </message>
    <message id="IDS_CMD_VERSION">
        <source>Shows the program's version and ends.</source>
        <translation>Shows the program's version and ends.</translation>
    </message>
    <message id="IDS_CMD_UNKNOWNOPTION">
        <source>%1: unknown option %2</source>
        <translation>%1: unknown option %2</translation>
    </message>
    <message id="IDS_CMD_MISSINGVALUE">
        <source>%1: the option %2 needs a value</source>
        <translation>%1: the option %2 needs a value</translation>
    </message>
    <message id="IDS_CMD_UNEXPECTEDARGUMENT">
        <source>%1: unexpected argument %2</source>
        <translation>%1: unexpected argument %2</translation>
    </message>
    <message id="IDS_CMD_TRYHELP">
        <source>"%1" lists the options.</source>
        <translation>"%1" lists the options.</translation>
    </message>
    <message id="IDS_CMD_FILE">
        <source>file</source>
        <translation>file</translation>
    </message>
    <message id="IDS_CMD_NUMBER">
        <source>number</source>
        <translation>number</translation>
    </message>
    <message id="IDS_CMD_ZT_ABOUT">
        <source>Loads, graphs and exports logged-data files and talks to a logger.</source>
        <translation>Loads, graphs and exports logged-data files and talks to a logger.</translation>
    </message>
    <message id="IDS_CMD_ZT_EDITION">
        <source>Starts edition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) or 4 (ZAVO Tools Pro).</source>
        <translation>Starts edition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) or 4 (ZAVO Tools Pro).</translation>
    </message>
    <message id="IDS_CMD_ZT_FILE">
        <source>A file to open: logged data (.zav, .ksn), start/finish and split lines (.spl, .ksf) or text (.txt); a ZavoTools already running opens it.</source>
        <translation>A file to open: logged data (.zav, .ksn), start/finish and split lines (.spl, .ksf) or text (.txt); a ZavoTools already running opens it.</translation>
    </message>
    <message id="IDS_CMD_RZ_ABOUT">
        <source>Ravurazez: coastdown tests on a logger's live stream or from a logged-data file.</source>
        <translation>Ravurazez: coastdown tests on a logger's live stream or from a logged-data file.</translation>
    </message>
    <message id="IDS_CMD_ZR_ABOUT">
        <source>ZoreRedar: aquaplaning tests on a logger's live stream.</source>
        <translation>ZoreRedar: aquaplaning tests on a logger's live stream.</translation>
    </message>
    <message id="IDS_CMD_OS_ABOUT">
        <source>Ostrelle: reads and writes the settings of one add-on module over a serial port.</source>
        <translation>Ostrelle: reads and writes the settings of one add-on module over a serial port.</translation>
    </message>
    <message id="IDS_CMD_OS_FILE">
        <source>A module settings file (.cms) to load; an Ostrelle already running loads it.</source>
        <translation>A module settings file (.cms) to load; an Ostrelle already running loads it.</translation>
    </message>
    <message id="IDS_MFDS_CAPTION">
        <source>MFD Setup</source>
        <translation>MFD Setup</translation>
    </message>
    <message id="IDS_MFDS_LOADCONFIG">
        <source>Load Config</source>
        <translation>Load Config</translation>
    </message>
    <message id="IDS_MFDS_SAVECONFIG">
        <source>Save Config</source>
        <translation>Save Config</translation>
    </message>
    <message id="IDS_MFDS_NOSYNC">
        <source>No Synchronisation</source>
        <translation>No Synchronisation</translation>
    </message>
    <message id="IDS_MFDS_UPLOAD">
        <source>Upload To MFD</source>
        <translation>Upload To MFD</translation>
    </message>
    <message id="IDS_MFDS_DOWNLOAD">
        <source>Download From MFD</source>
        <translation>Download From MFD</translation>
    </message>
    <message id="IDS_MFDS_MAIN1">
        <source>Main Screen 1</source>
        <translation>Main Screen 1</translation>
    </message>
    <message id="IDS_MFDS_MAIN2">
        <source>Main Screen 2</source>
        <translation>Main Screen 2</translation>
    </message>
    <message id="IDS_MFDS_TARGETGRAPH">
        <source>Target Graph</source>
        <translation>Target Graph</translation>
    </message>
    <message id="IDS_MFDS_CONFIGDISPLAY">
        <source>Config Display</source>
        <translation>Config Display</translation>
    </message>
    <message id="IDS_MFDS_ACCELDECEL">
        <source>Accel / Decel Setup</source>
        <translation>Accel / Decel Setup</translation>
    </message>
    <message id="IDS_MFDS_CLICKPARAM">
        <source>Click on parameter name to change</source>
        <translation>Click on parameter name to change</translation>
    </message>
    <message id="IDS_MFDS_TARGETMIN">
        <source>Target Min</source>
        <translation>Target Min</translation>
    </message>
    <message id="IDS_MFDS_TARGETVALUE">
        <source>Target Value</source>
        <translation>Target Value</translation>
    </message>
    <message id="IDS_MFDS_TARGETBUZZER">
        <source>Target Buzzer</source>
        <translation>Target Buzzer</translation>
    </message>
    <message id="IDS_MFDS_ON">
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message id="IDS_MFDS_OFF">
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message id="IDS_MFDS_SETUP">
        <source>Set-Up</source>
        <translation>Set-Up</translation>
    </message>
    <message id="IDS_MFDS_CLEARLAPS">
        <source>Clear Lap Times</source>
        <translation>Clear Lap Times</translation>
    </message>
    <message id="IDS_MFDS_CLEARSPLITS">
        <source>Clear Splits</source>
        <translation>Clear Splits</translation>
    </message>
    <message id="IDS_MFDS_LOADSPLITS">
        <source>Load Split File</source>
        <translation>Load Split File</translation>
    </message>
    <message id="IDS_MFDS_SAVESPLITS">
        <source>Save Split File</source>
        <translation>Save Split File</translation>
    </message>
    <message id="IDS_MFDS_SYNCSPLITS">
        <source>Synchronise Splits</source>
        <translation>Synchronise Splits</translation>
    </message>
    <message id="IDS_MFDS_DIGITALOUTPUT">
        <source>Digital Output Mode</source>
        <translation>Digital Output Mode</translation>
    </message>
    <message id="IDS_MFDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Split Time from Start / Finish</translation>
    </message>
    <message id="IDS_MFDS_TOGGLE">
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message id="IDS_MFDS_PULSE">
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message id="IDS_MFDS_BRIGHTNESS">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="IDS_MFDS_CONTRAST">
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message id="IDS_MFDS_PARAMCOUNT">
        <source>Number of Parameters</source>
        <translation>Number of Parameters</translation>
    </message>
    <message id="IDS_MFDS_VELOCITYUNITS">
        <source>Velocity Units</source>
        <translation>Velocity Units</translation>
    </message>
    <message id="IDS_MFDS_DISTANCEUNITS">
        <source>Distance Units</source>
        <translation>Distance Units</translation>
    </message>
    <message id="IDS_MFDS_BEEPVELOCITY">
        <source>Beep At Velocity</source>
        <translation>Beep At Velocity</translation>
    </message>
    <message id="IDS_MFDS_DECELTEST">
        <source>Decel Test</source>
        <translation>Decel Test</translation>
    </message>
    <message id="IDS_MFDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Accel Test</translation>
    </message>
    <message id="IDS_MFDS_STARTSPEED">
        <source>Start Speed :</source>
        <translation>Start Speed :</translation>
    </message>
    <message id="IDS_MFDS_ENDSPEED">
        <source>End Speed :</source>
        <translation>End Speed :</translation>
    </message>
    <message id="IDS_MFDS_DISTANCE">
        <source>Distance :</source>
        <translation>Distance :</translation>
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
        <translation>Use Trigger</translation>
    </message>
    <message id="IDS_MFDS_4PARAMS">
        <source>4 Parameters</source>
        <translation>4 Parameters</translation>
    </message>
    <message id="IDS_MFDS_2PARAMS">
        <source>2 Parameters</source>
        <translation>2 Parameters</translation>
    </message>
    <message id="IDS_MFDS_CURRENTSELECTION">
        <source>Current Selection</source>
        <translation>Current Selection</translation>
    </message>
    <message id="IDS_MFDS_SETPARAMETER">
        <source>Set Parameter</source>
        <translation>Set Parameter</translation>
    </message>
    <message id="IDS_MFDS_GENERALPARAMS">
        <source>GENERAL PARAMS</source>
        <translation>GENERAL PARAMS</translation>
    </message>
    <message id="IDS_MFDS_ACCELPARAMS">
        <source>ACCEL PARAMS</source>
        <translation>ACCEL PARAMS</translation>
    </message>
    <message id="IDS_MFDS_BRAKEPARAMS">
        <source>BRAKE PARAMS</source>
        <translation>BRAKE PARAMS</translation>
    </message>
    <message id="IDS_MFDS_LAPPARAMS">
        <source>LAP PARAMS</source>
        <translation>LAP PARAMS</translation>
    </message>
    <message id="IDS_MFDS_CANPARAMS">
        <source>CAN PARAMS</source>
        <translation>CAN PARAMS</translation>
    </message>
    <message id="IDS_FM_GRAPHDISABLED">
        <source>Graph Disabled</source>
        <translation>Graph Disabled</translation>
    </message>
    <message id="IDS_FM_GRAPHENABLED">
        <source>Graph Enabled</source>
        <translation>Graph Enabled</translation>
    </message>
    <message id="IDS_FM_LEFTHAND">
        <source>Left Hand</source>
        <translation>Left Hand</translation>
    </message>
    <message id="IDS_FM_RIGHTHAND">
        <source>Right Hand</source>
        <translation>Right Hand</translation>
    </message>
    <message id="IDS_FM_DIRECTION">
        <source>Display Direction</source>
        <translation>Display Direction</translation>
    </message>
    <message id="IDS_FM_TIMEBASE">
        <source>Time Base</source>
        <translation>Time Base</translation>
    </message>
    <message id="IDS_FM_VELOCITYRANGE">
        <source>Velocity Range</source>
        <translation>Velocity Range</translation>
    </message>
    <message id="IDS_FM_MODE">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="IDS_FM_SETUPMFD">
        <source>Setup Multifunction Display</source>
        <translation>Setup Multifunction Display</translation>
    </message>
    <message id="IDS_VCI_IDENTIFIER">
        <source>Identifier (hex)</source>
        <translation>Identifier (hex)</translation>
    </message>
    <message id="IDS_VCI_STARTBIT">
        <source>Start bit</source>
        <translation>Start bit</translation>
    </message>
    <message id="IDS_VCI_LENGTH">
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message id="IDS_VCI_UNSIGNED">
        <source>Unsigned</source>
        <translation>Unsigned</translation>
    </message>
    <message id="IDS_VCI_SIGNED">
        <source>Signed</source>
        <translation>Signed</translation>
    </message>
    <message id="IDS_VCI_PSEUDOSIGNED">
        <source>Pseudo Signed</source>
        <translation>Pseudo Signed</translation>
    </message>
    <message id="IDS_VCI_FLOAT32">
        <source>32-bit float</source>
        <translation>32-bit float</translation>
    </message>
    <message id="IDS_VCI_FLOAT64">
        <source>64-bit float</source>
        <translation>64-bit float</translation>
    </message>
    <message id="IDS_VCI_BYTEORDER">
        <source>Byte Order</source>
        <translation>Byte Order</translation>
    </message>
    <message id="IDS_VCI_INTERNAL">
        <source>Internal VCI</source>
        <translation>Internal VCI</translation>
    </message>
    <message id="IDS_VCI_ID11">
        <source>11-bit Identifier</source>
        <translation>11-bit Identifier</translation>
    </message>
    <message id="IDS_VCI_ID29">
        <source>29-bit Identifier</source>
        <translation>29-bit Identifier</translation>
    </message>
    <message id="IDS_VCI_BYTEN">
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message id="IDS_VCI_FILTERVCI">
        <source>Corvantis VCI File</source>
        <translation>Corvantis VCI File</translation>
    </message>
    <message id="IDS_VCI_FILTERDBC">
        <source>CAN Database File</source>
        <translation>CAN Database File</translation>
    </message>
    <message id="IDS_VCI_OPENERROR">
        <source>Open Error</source>
        <translation>Open Error</translation>
    </message>
    <message id="IDS_VCI_CHANGE">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="IDS_VCI_DATABASE">
        <source>VCI Database</source>
        <translation>VCI Database</translation>
    </message>
    <message id="IDS_VCI_SELECTHINT">
        <source>Select Required Data by double clicking on it</source>
        <translation>Select Required Data by double clicking on it</translation>
    </message>
    <message id="IDS_MOD_FREQRANGE">
        <source>Frequency Range</source>
        <translation>Frequency Range</translation>
    </message>
    <message id="IDS_MOD_RANGENOTE">
        <source>A new range takes effect only after the unit is power cycled</source>
        <translation>A new range takes effect only after the unit is power cycled</translation>
    </message>
    <message id="IDS_MOD_MODE">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="IDS_MOD_PPR">
        <source>Pulses per revolution</source>
        <translation>Pulses per revolution</translation>
    </message>
    <message id="IDS_MOD_COUNTERRESET">
        <source>Reset counter on brake trigger</source>
        <translation>Reset counter on brake trigger</translation>
    </message>
    <message id="IDS_MOD_WHEELDIAMETER">
        <source>Wheel diameter (mm)</source>
        <translation>Wheel diameter (mm)</translation>
    </message>
    <message id="IDS_MOD_PULSESPERCC">
        <source>Pulses per cc</source>
        <translation>Pulses per cc</translation>
    </message>
    <message id="IDS_MOD_NOSOURCE">
        <source>No source</source>
        <translation>No source</translation>
    </message>
    <message id="IDS_MOD_FIMCHANNEL4">
        <source>FIM channel 4</source>
        <translation>FIM channel 4</translation>
    </message>
    <message id="IDS_MOD_SPEEDSOURCE">
        <source>Speed source</source>
        <translation>Speed source</translation>
    </message>
    <message id="IDS_MOD_TYREWIDTH">
        <source>Width (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message id="IDS_MOD_TYREHEIGHT">
        <source>Height (%)</source>
        <translation>Height (%)</translation>
    </message>
    <message id="IDS_MOD_RIM">
        <source>Rim (inches)</source>
        <translation>Rim (inches)</translation>
    </message>
    <message id="IDS_MOD_DEGC">
        <source>Degrees Celsius</source>
        <translation>Degrees Celsius</translation>
    </message>
    <message id="IDS_MOD_DEGF">
        <source>Degrees Fahrenheit</source>
        <translation>Degrees Fahrenheit</translation>
    </message>
    <message id="IDS_MOD_DEGK">
        <source>Degrees Kelvin</source>
        <translation>Degrees Kelvin</translation>
    </message>
    <message id="IDS_MOD_USERDEFINED">
        <source>User Defined</source>
        <translation>User Defined</translation>
    </message>
    <message id="IDS_MOD_RPM">
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message id="IDS_MOD_SPEEDKMH">
        <source>Speed (Kmh)</source>
        <translation>Speed (Kmh)</translation>
    </message>
    <message id="IDS_MOD_SPEEDMPH">
        <source>Speed(MPH)</source>
        <translation>Speed(MPH)</translation>
    </message>
    <message id="IDS_MOD_PULSECOUNTER">
        <source>Pulse Counter</source>
        <translation>Pulse Counter</translation>
    </message>
    <message id="IDS_MOD_LITRESPERHOUR">
        <source>Litres/hr</source>
        <translation>Litres/hr</translation>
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
        <translation>Litres</translation>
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
        <translation>ZAVO Settings</translation>
    </message>
    <message id="IDS_SUM_MODULES">
        <source>Corvantis Modules</source>
        <translation>Corvantis Modules</translation>
    </message>
    <message id="IDS_SUM_FIRMWAREREVISION">
        <source>Firmware Revision</source>
        <translation>Firmware Revision</translation>
    </message>
    <message id="IDS_SUM_SOFTWAREVERSION">
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message id="IDS_SUM_TINDRELSETUP">
        <source>Tindrel Set-Up</source>
        <translation>Tindrel Set-Up</translation>
    </message>
    <message id="IDS_SUM_ZAVOSETUP">
        <source>ZAVO Set-Up</source>
        <translation>ZAVO Set-Up</translation>
    </message>
    <message id="IDS_SUM_LIVEDATA">
        <source>Live Data</source>
        <translation>Live Data</translation>
    </message>
    <message id="IDS_SUM_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Real Time Plot</translation>
    </message>
    <message id="IDS_SUM_GRAPHMODULE">
        <source>Graph Module</source>
        <translation>Graph Module</translation>
    </message>
    <message id="IDS_SUM_OPERATINGSYSTEM">
        <source>Operating System</source>
        <translation>Operating System</translation>
    </message>
    <message id="IDS_SUM_PROCESSORTYPE">
        <source>Processor Type</source>
        <translation>Processor Type</translation>
    </message>
    <message id="IDS_SUM_PROCESSORSPEED">
        <source>Processor Speed (Approx)</source>
        <translation>Processor Speed (Approx)</translation>
    </message>
    <message id="IDS_SUM_AVAILABLEMEMORY">
        <source>Available Memory</source>
        <translation>Available Memory</translation>
    </message>
    <message id="IDS_SUM_TOTALMEMORY">
        <source>Total Memory</source>
        <translation>Total Memory</translation>
    </message>
    <message id="IDS_SUM_COMPUTERDETAILS">
        <source>Computer Details</source>
        <translation>Computer Details</translation>
    </message>
    <message id="IDS_NOTAVAILABLEYET">
        <source>Not available yet</source>
        <translation>Not available yet</translation>
    </message>
    <message id="IDS_SUM_CONFIG">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_NOTEXTEDITOR">
        <source>No text editor was found to open %1. Set VISUAL or EDITOR to your editor, or choose a default application for text files.</source>
        <translation>No text editor was found to open %1. Set VISUAL or EDITOR to your editor, or choose a default application for text files.</translation>
    </message>
    <message id="IDS_NOTERMINAL">
        <source>No terminal emulator was found to run the text editor for %1. Install a terminal emulator, or choose a desktop application for text files.</source>
        <translation>No terminal emulator was found to run the text editor for %1. Install a terminal emulator, or choose a desktop application for text files.</translation>
    </message>
    <message id="IDS_NOPDFVIEWER">
        <source>No program could be started to show %1. Install a PDF viewer, or choose a default application for PDF files.</source>
        <translation>No program could be started to show %1. Install a PDF viewer, or choose a default application for PDF files.</translation>
    </message>
    <message id="IDS_ZR_RUNNUMBER">
        <source>Run %1</source>
        <translation>Run %1</translation>
    </message>
    <message id="IDS_ZR_YES">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="IDS_ZR_NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="IDS_FILEISFOLDER">
        <source>This is a folder, not a file.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message id="IDS_FILENOTREADABLE">
        <source>You are not allowed to read this file.</source>
        <translation>You are not allowed to read this file.</translation>
    </message>
    <message id="IDS_FILETOOLARGE">
        <source>The file is too large to be a file of this kind.</source>
        <translation>The file is too large to be a file of this kind.</translation>
    </message>
    <message id="IDS_RZ_RESETF7">
        <source>Reset [F7]</source>
        <translation>Reset [F7]</translation>
    </message>
    <message id="IDS_RZ_RESETDIRECTIONF8">
        <source>Reset direction [F8]</source>
        <translation>Reset direction [F8]</translation>
    </message>
    <message id="IDS_CMS_NOTSETTINGS">
        <source>It is not a module settings file: its first line gives no unit type and serial number.</source>
        <translation>It is not a module settings file: its first line gives no unit type and serial number.</translation>
    </message>
</context>
</TS>
