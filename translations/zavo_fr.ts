<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="IDS_PLOTMODULE_MISSING">
        <source>The graph module could not be loaded.</source>
        <translation>Le module graphique n&apos;a pas pu être chargé.</translation>
    </message>
    <message id="IDS_SPLIT">
        <source>Split</source>
        <translation>Intermédiaire</translation>
    </message>
    <message id="IDS_BUTTONTEXTON">
        <source>Button Text ON</source>
        <translation>Texte des boutons ACTIVÉ</translation>
    </message>
    <message id="IDS_BUTTONTEXTOFF">
        <source>Button Text OFF</source>
        <translation>Texte des boutons DÉSACTIVÉ</translation>
    </message>
    <message id="IDS_FORMULAERROR">
        <source>Error in formula.</source>
        <translation>Erreur dans la formule.</translation>
    </message>
    <message id="IDS_SETTINGSDAMAGED">
        <source>The settings file was damaged and has been kept as %1. Default settings are used.</source>
        <translation>Le fichier des paramètres était endommagé et a été conservé sous le nom %1. Les paramètres par défaut sont utilisés.</translation>
    </message>
    <message id="IDS_CALC_CENTRELINEDEVIATION">
        <source>Calculating Centre Line Deviation</source>
        <translation>Calcul de l'écart par rapport à la ligne médiane</translation>
    </message>
    <message id="IDS_LINES_LOADED">
        <source>Lines Loaded :</source>
        <translation>Lignes chargées :</translation>
    </message>
    <message id="IDS_ABORT">
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message id="IDS_ABOUT">
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message id="IDS_ABOUT_CAPTION">
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message id="IDS_ABOUT_PROCESSOR">
        <source>Processor : %1</source>
        <translation>Processeur : %1</translation>
    </message>
    <message id="IDS_ABOUT_CPUSPEED">
        <source>Processor Speed (Approx): %1</source>
        <translation>Vitesse du processeur (approx.) : %1</translation>
    </message>
    <message id="IDS_ABOUT_EMAIL">
        <source>email : %1</source>
        <translation>e-mail : %1</translation>
    </message>
    <message id="IDS_ABOUT_WEBSITE">
        <source>website : %1</source>
        <translation>site web : %1</translation>
    </message>
    <message id="IDS_ABOUT_CREDITS">
        <source>CREDITS</source>
        <translation>REMERCIEMENTS</translation>
    </message>
    <message id="IDS_ABOUT_WRITTENBY">
        <source>Written by the Corvantis software team</source>
        <translation>Écrit par l'équipe logicielle de Corvantis</translation>
    </message>
    <message id="IDS_APPENDTOMAIN">
        <source>Append file to Main</source>
        <translation>Ajouter le fichier au principal</translation>
    </message>
    <message id="IDS_ARRANGEWINDOWS">
        <source>Arrange Windows</source>
        <translation>Disposer les fenêtres</translation>
    </message>
    <message id="IDS_AUTOSAVE">
        <source>AutoSave</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message id="IDS_BETARELEASE">
        <source>BETA RELEASE</source>
        <translation>VERSION BÊTA</translation>
    </message>
    <message id="IDS_BINARYFILES">
        <source>Binary Files</source>
        <translation>Fichiers binaires</translation>
    </message>
    <message id="IDS_BODYANGLECHANNELS">
        <source>Body Angle Channels</source>
        <translation>Canaux d'angle de caisse</translation>
    </message>
    <message id="IDS_CANNOTOPENFILE">
        <source>The file could not be opened: %1</source>
        <translation>Le fichier n'a pas pu être ouvert : %1</translation>
    </message>
    <message id="IDS_CANNOTOPENYET">
        <source>%1 cannot be opened: this part of the program is not available yet.</source>
        <translation>%1 ne peut pas être ouvert : cette partie du programme n'est pas encore disponible.</translation>
    </message>
    <message id="IDS_CIRCUITFILES">
        <source>Circuit files</source>
        <translation>Fichiers de circuit</translation>
    </message>
    <message id="IDS_CLEAR">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="IDS_COLDSTART">
        <source>ColdStart</source>
        <translation>Démarrage à froid</translation>
    </message>
    <message id="IDS_CONFIG">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_CORVANTISDATAFILES">
        <source>Corvantis Data Files</source>
        <translation>Fichiers de données Corvantis</translation>
    </message>
    <message id="IDS_CREATECHANNELS">
        <source>Create Channels</source>
        <translation>Créer les canaux</translation>
    </message>
    <message id="IDS_CURRENTFILE">
        <source>Current File:</source>
        <translation>Fichier actuel :</translation>
    </message>
    <message id="IDS_DATAFILES">
        <source>Data Files</source>
        <translation>Fichiers de données</translation>
    </message>
    <message id="IDS_DEVIATIONSETUP">
        <source>Centre line deviation set-up</source>
        <translation>Réglage de l'écart à la ligne centrale</translation>
    </message>
    <message id="IDS_ENGLISH">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="IDS_EXPORT">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="IDS_FEET">
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message id="IDS_FILE">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="IDS_QT_FOLDER">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="IDS_QT_DRIVE">
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message id="IDS_QT_SHORTCUT">
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message id="IDS_QT_UNKNOWN">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="IDS_FILEREPAIR">
        <source>File Repair</source>
        <translation>Réparation de fichier</translation>
    </message>
    <message id="IDS_FRENCH">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="IDS_GERMAN">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="IDS_GRAPH">
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message id="IDS_HELP">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="IDS_IMPORTDATA">
        <source>Import Data</source>
        <translation>Importer des données</translation>
    </message>
    <message id="IDS_INTERNETCONNECTION">
        <source>Internet Connection</source>
        <translation>Connexion Internet</translation>
    </message>
    <message id="IDS_ITALIAN">
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message id="IDS_KALMANFILTER">
        <source>Kalman Filter</source>
        <translation>Filtre de Kalman</translation>
    </message>
    <message id="IDS_KMH">
        <source>Km/h</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_KNOTS">
        <source>knots</source>
        <translation>nœuds</translation>
    </message>
    <message id="IDS_KSLOAD_HINT">
        <source>Load 'ksn' file into all modules</source>
        <translation>Charger le fichier 'ksn' dans tous les modules</translation>
    </message>
    <message id="IDS_LANGUAGE">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="IDS_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Chronométrage des tours</translation>
    </message>
    <message id="IDS_LOAD">
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message id="IDS_LOADALL">
        <source>Load All</source>
        <translation>Tout charger</translation>
    </message>
    <message id="IDS_LOADCIRCUITMAP">
        <source>Load Circuit Map</source>
        <translation>Charger le plan du circuit</translation>
    </message>
    <message id="IDS_LOADCOMPARE1">
        <source>Load Compare File 1</source>
        <translation>Charger le fichier de comparaison 1</translation>
    </message>
    <message id="IDS_LOADCOMPARE2">
        <source>Load Compare File 2</source>
        <translation>Charger le fichier de comparaison 2</translation>
    </message>
    <message id="IDS_LOADCOMPARE3">
        <source>Load Compare File 3</source>
        <translation>Charger le fichier de comparaison 3</translation>
    </message>
    <message id="IDS_LOADINGGRAPHMODULE">
        <source>Loading graph module</source>
        <translation>Chargement du module graphique</translation>
    </message>
    <message id="IDS_LOADINGREPGEN">
        <source>Loading report generator</source>
        <translation>Chargement du générateur de rapports</translation>
    </message>
    <message id="IDS_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Mémoires</translation>
    </message>
    <message id="IDS_METRES">
        <source>Metres</source>
        <translation>Mètres</translation>
    </message>
    <message id="IDS_MPH">
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_NEWWINDOW">
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message id="IDS_NOCOMMS">
        <source>No serial data</source>
        <translation>Pas de données série</translation>
    </message>
    <message id="IDS_NOFILELOADED">
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message id="IDS_NOTAVAILABLE">
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message id="IDS_OPENINTEXTEDITOR">
        <source>Open In Text Editor</source>
        <translation>Ouvrir dans l'éditeur de texte</translation>
    </message>
    <message id="IDS_OPTIONS">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="IDS_PCFILEMANAGER">
        <source>PC File Manager</source>
        <translation>Gestionnaire de fichiers PC</translation>
    </message>
    <message id="IDS_PDFFILES">
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message id="IDS_PELLARMONTMANUAL">
        <source>Pellarmont Manual</source>
        <translation>Manuel Pellarmont</translation>
    </message>
    <message id="IDS_PLEASEWAIT">
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message id="IDS_RADIUSOFTURN">
        <source>Radius of Turn set-up</source>
        <translation>Réglage du rayon de virage</translation>
    </message>
    <message id="IDS_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Tracé en temps réel</translation>
    </message>
    <message id="IDS_RELOAD_FILE">
        <source>Please reload file in order for changes to take effect</source>
        <translation>Veuillez recharger le fichier pour que les modifications prennent effet</translation>
    </message>
    <message id="IDS_REPORTGENERATOR">
        <source>Report Generator</source>
        <translation>Générateur de rapports</translation>
    </message>
    <message id="IDS_RESTART">
        <source>You must now restart for your changes to take effect</source>
        <translation>Vous devez maintenant redémarrer pour que vos modifications prennent effet</translation>
    </message>
    <message id="IDS_RUNONFILELOAD">
        <source>Run on file load</source>
        <translation>Exécuter au chargement du fichier</translation>
    </message>
    <message id="IDS_RUNTIME">
        <source>Run Time (secs):</source>
        <translation>Durée (s) :</translation>
    </message>
    <message id="IDS_SAVE">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="IDS_SAVECOMPARE1">
        <source>Save Compare Run 1</source>
        <translation>Enregistrer le parcours de comparaison 1</translation>
    </message>
    <message id="IDS_SAVECOMPARE2">
        <source>Save Compare Run 2</source>
        <translation>Enregistrer le parcours de comparaison 2</translation>
    </message>
    <message id="IDS_SAVECOMPARE3">
        <source>Save Compare Run 3</source>
        <translation>Enregistrer le parcours de comparaison 3</translation>
    </message>
    <message id="IDS_SELECTCOMPORT">
        <source>Please select a COM Port</source>
        <translation>Veuillez sélectionner un port COM</translation>
    </message>
    <message id="IDS_SHOWBUTTONTEXT">
        <source>Show Button Text</source>
        <translation>Afficher le texte des boutons</translation>
    </message>
    <message id="IDS_SOFTWAREMANUAL">
        <source>Software Manual</source>
        <translation>Manuel du logiciel</translation>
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
        <translation>Détail de la source</translation>
    </message>
    <message id="IDS_SOURCENOTSWITCHED">
        <source>%1 was not opened because the live source could not be switched to file.</source>
        <translation>%1 n'a pas été ouvert car la source en direct n'a pas pu passer en mode fichier.</translation>
    </message>
    <message id="IDS_STARTFINISHSPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Départ / Arrivée &amp;&amp; Intermédiaires</translation>
    </message>
    <message id="IDS_SUMMARY">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="IDS_TELEMETRYMODE">
        <source>Telemetry Mode</source>
        <translation>Mode télémétrie</translation>
    </message>
    <message id="IDS_TERMINAL">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="IDS_TOGOOGLEEARTH">
        <source>To Google Earth</source>
        <translation>Vers Google Earth</translation>
    </message>
    <message id="IDS_TOMAPPINGSOFTWARE">
        <source>To Mapping Software</source>
        <translation>Vers un logiciel de cartographie</translation>
    </message>
    <message id="IDS_TOOLS">
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message id="IDS_TOTRACKVISION">
        <source>To TrackVision</source>
        <translation>Vers TrackVision</translation>
    </message>
    <message id="IDS_UNDQSETUP">
        <source>Tindrel Set-up</source>
        <translation>Configuration Tindrel</translation>
    </message>
    <message id="IDS_UNITS">
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message id="IDS_UNKNOWNFILEKIND">
        <source>%1 cannot be opened: the program does not know files of this kind.</source>
        <translation>%1 ne peut pas être ouvert : le programme ne connaît pas ce type de fichier.</translation>
    </message>
    <message id="IDS_WIDESCREEN">
        <source>WideScreen</source>
        <translation>Écran large</translation>
    </message>
    <message id="IDS_ZAVOBINARYFILES">
        <source>ZAVO Teko Binary Files</source>
        <translation>Fichiers binaires ZAVO Teko</translation>
    </message>
    <message id="IDS_ZAVODATAFILES">
        <source>ZAVO Data Files</source>
        <translation>Fichiers de données ZAVO</translation>
    </message>
    <message id="IDS_ZAVOSETUP">
        <source>ZAVO Set-up</source>
        <translation>Configuration ZAVO</translation>
    </message>
    <message id="IDS_CANT_OPEN">
        <source>Can't open</source>
        <translation>Impossible d'ouvrir</translation>
    </message>
    <message id="IDS_INVALID_FILE">
        <source>Invalid file type</source>
        <translation>Type de fichier non valide</translation>
    </message>
    <message id="IDS_NODATAINFILE">
        <source>File contains no data</source>
        <translation>Le fichier ne contient aucune donnée</translation>
    </message>
    <message id="IDS_FILELOADABORT">
        <source>File load aborted</source>
        <translation>Chargement du fichier interrompu</translation>
    </message>
    <message id="IDS_APPENDLOGRATEERROR">
        <source>Log Rate differs to loaded file, Do you wish to continue?</source>
        <translation>La fréquence d'enregistrement diffère de celle du fichier chargé. Voulez-vous continuer ?</translation>
    </message>
    <message id="IDS_LINE_ERROR">
        <source>Error in File Data Line</source>
        <translation>Erreur dans la ligne de données du fichier</translation>
    </message>
    <message id="IDS_SATSDROPOUTWARNING">
        <source>This file contains dropouts</source>
        <translation>Ce fichier contient des pertes de signal</translation>
    </message>
    <message id="IDS_REPAIRWITHKALMAN">
        <source>Please use Kalman Filter to repair</source>
        <translation>Veuillez utiliser le filtre de Kalman pour le réparer</translation>
    </message>
    <message id="IDS_USEFILEREPAIR">
        <source>Please use File Repair in the Tools menu</source>
        <translation>Veuillez utiliser Réparation de fichier dans le menu Outils</translation>
    </message>
    <message id="IDS_BUFFEROVERFLOW">
        <source>ZAVO Buffer Overflow - Data is not complete and may contain gaps</source>
        <translation>Dépassement de la mémoire tampon du ZAVO - les données sont incomplètes et peuvent contenir des lacunes</translation>
    </message>
    <message id="IDS_LOGRATE_ERROR2">
        <source>Lograte Error</source>
        <translation>Erreur de fréquence d'enregistrement</translation>
    </message>
    <message id="IDS_ENTER_LOGRATE">
        <source>Please enter lograte (Hz) for file</source>
        <translation>Veuillez saisir la fréquence d'enregistrement (Hz) du fichier</translation>
    </message>
    <message id="IDS_LOADING_INTO_MEMORY">
        <source>Loading file into memory</source>
        <translation>Chargement du fichier en mémoire</translation>
    </message>
    <message id="IDS_PREPARING">
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message id="IDS_LOADING">
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="IDS_TIMELEFT">
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message id="IDS_SECONDS">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="IDS_CALC_TURNRADIUS">
        <source>Calculating Radius of Turn</source>
        <translation>Calcul du rayon de virage</translation>
    </message>
    <message id="IDS_CALC_RELHEIGHT">
        <source>Calculating Relative Height</source>
        <translation>Calcul de la hauteur relative</translation>
    </message>
    <message id="IDS_FILEINFO">
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message id="IDS_FILENAME">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="IDS_FILEDIRECTORY">
        <source>File directory</source>
        <translation>Dossier du fichier</translation>
    </message>
    <message id="IDS_FILESIZE">
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message id="IDS_KB">
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message id="IDS_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Fréquence d'échantillonnage</translation>
    </message>
    <message id="IDS_REPORTRUNTIME">
        <source>Run Time</source>
        <translation>Durée du parcours</translation>
    </message>
    <message id="IDS_TOTALCHANNELSLOADED">
        <source>Total number of channels loaded</source>
        <translation>Nombre total de voies chargées</translation>
    </message>
    <message id="IDS_CANCHANNELSLOADED">
        <source>Number of CAN Channels loaded</source>
        <translation>Nombre de voies CAN chargées</translation>
    </message>
    <message id="IDS_LINESLOADED">
        <source>Number of data lines loaded</source>
        <translation>Nombre de lignes de données chargées</translation>
    </message>
    <message id="IDS_DROPOUT">
        <source>Number of dropouts</source>
        <translation>Nombre de pertes de signal</translation>
    </message>
    <message id="IDS_TIMEERROR">
        <source>Number of lines not logged at sample rate</source>
        <translation>Nombre de lignes non enregistrées à la fréquence d'échantillonnage</translation>
    </message>
    <message id="IDS_TIMEGAPS">
        <source>Gaps in time</source>
        <translation>Interruptions dans le temps</translation>
    </message>
    <message id="IDS_CLOCKRESTARTS">
        <source>Times the clock was set back</source>
        <translation>Nombre de remises en arrière de l&apos;horloge</translation>
    </message>
    <message id="IDS_BADLINES">
        <source>Number of lines not loaded due to errors</source>
        <translation>Nombre de lignes non chargées à cause d'erreurs</translation>
    </message>
    <message id="IDS_BUFFER_OVERFLOW">
        <source>Number of buffer overflow occurrences</source>
        <translation>Nombre de dépassements de la mémoire tampon</translation>
    </message>
    <message id="IDS_RUNCOUNT">
        <source>Number of separate runs</source>
        <translation>Nombre de parcours distincts</translation>
    </message>
    <message id="IDS_FILEERROR">
        <source>File Errors</source>
        <translation>Erreurs du fichier</translation>
    </message>
    <message id="IDS_TOOMANYERRORS">
        <source>There are over 100 errors in this file - only listing first 100</source>
        <translation>Ce fichier contient plus de 100 erreurs - seules les 100 premières sont listées</translation>
    </message>
    <message id="IDS_INFORMATION">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="IDS_FILESUMMARY">
        <source>File Summary</source>
        <translation>Résumé du fichier</translation>
    </message>
    <message id="IDS_PRINTREPORT">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="IDS_CLOSEREPORT">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="IDS_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>Pas de réponse du ZAVO</translation>
    </message>
    <message id="IDS_TDLNORESPONSE">
        <source>No response from Tindrel</source>
        <translation>Pas de réponse du Tindrel</translation>
    </message>
    <message id="IDS_CHECKSUM_ERROR">
        <source>Checksum Error</source>
        <translation>Erreur de somme de contrôle</translation>
    </message>
    <message id="IDS_ERROR">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="IDS_RESPONSE_LENGTH_ERR">
        <source>Error - Incorrect response length</source>
        <translation>Erreur - longueur de réponse incorrecte</translation>
    </message>
    <message id="IDS_INCORRECT_RESPONSE">
        <source>Incorrect response from ZAVO</source>
        <translation>Réponse incorrecte du ZAVO</translation>
    </message>
    <message id="IDS_TDLINCORRECT_RESPONSE">
        <source>Incorrect response from Tindrel</source>
        <translation>Réponse incorrecte du Tindrel</translation>
    </message>
    <message id="IDS_LOCKED">
        <source>Error - Unit Locked!</source>
        <translation>Erreur - appareil verrouillé !</translation>
    </message>
    <message id="IDS_UNLOCKFAIL">
        <source>Unlock failure</source>
        <translation>Échec du déverrouillage</translation>
    </message>
    <message id="IDS_QUIET_FAIL">
        <source>Quiet command failed</source>
        <translation>La commande d'arrêt des données a échoué</translation>
    </message>
    <message id="IDS_REMOVE_CF">
        <source>If using Compact Flash please remove and try again</source>
        <translation>Si vous utilisez une carte Compact Flash, retirez-la et réessayez</translation>
    </message>
    <message id="IDS_NOISE_FAIL">
        <source>Noise command failed</source>
        <translation>La commande de reprise des données a échoué</translation>
    </message>
    <message id="IDS_POWERCYCLE">
        <source>Please power cycle unit after leaving set-up</source>
        <translation>Veuillez éteindre et rallumer l'appareil après la configuration</translation>
    </message>
    <message id="IDS_NOSERIAL">
        <source>Unable to read serial number</source>
        <translation>Impossible de lire le numéro de série</translation>
    </message>
    <message id="IDS_RAMTEST">
        <source>Performing RAM Test</source>
        <translation>Test de la RAM en cours</translation>
    </message>
    <message id="IDS_REMOVECF">
        <source>Please remove compact flash card</source>
        <translation>Veuillez retirer la carte Compact Flash</translation>
    </message>
    <message id="IDS_INSERTCF">
        <source>Please insert compact flash card</source>
        <translation>Veuillez insérer la carte Compact Flash</translation>
    </message>
    <message id="IDS_RTCSET">
        <source>ZAVO time and date set</source>
        <translation>Date et heure du ZAVO réglées</translation>
    </message>
    <message id="IDS_TDLBOX_RTCSET">
        <source>Tindrel time and date set</source>
        <translation>Date et heure du Tindrel réglées</translation>
    </message>
    <message id="IDS_SCANCAN_FAIL">
        <source>An error occurred whilst scanning for Corvantis modules</source>
        <translation>Une erreur s'est produite lors de la recherche des modules Corvantis</translation>
    </message>
    <message id="IDS_REINITCAN_ERR">
        <source>An error occurred whilst reinitialising CAN</source>
        <translation>Une erreur s'est produite lors de la réinitialisation du CAN</translation>
    </message>
    <message id="IDS_SPEEDSENSOR">
        <source>Speed Sensor detected</source>
        <translation>Capteur de vitesse détecté</translation>
    </message>
    <message id="IDS_COMMSOK">
        <source>Serial data OK</source>
        <translation>Données série OK</translation>
    </message>
    <message id="IDS_COMBUFFULL">
        <source>COMM Buffer full</source>
        <translation>Tampon COM plein</translation>
    </message>
    <message id="IDS_UNABLETOOPENCOMPORT">
        <source>Unable to open COM port</source>
        <translation>Impossible d'ouvrir le port COM</translation>
    </message>
    <message id="IDS_COMPORT">
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message id="IDS_OTHERPORT">
        <source>Other port...</source>
        <translation>Autre port...</translation>
    </message>
    <message id="IDS_DEVICEPATH">
        <source>Device path of the port:</source>
        <translation>Chemin du périphérique du port :</translation>
    </message>
    <message id="IDS_CONNECTED">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="IDS_NOTCONNECTED">
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message id="IDS_CLIENTERROR">
        <source>An error has occurred.  Ensure the ZAVO server software is running</source>
        <translation>Une erreur s'est produite.  Vérifiez que le logiciel serveur ZAVO est lancé</translation>
    </message>
    <message id="IDS_SERVERERROR">
        <source>An error has occurred.  Ensure the ZAVO client software is active</source>
        <translation>Une erreur s'est produite.  Vérifiez que le logiciel client ZAVO est actif</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TITLE">
        <source>Warning COM Buffer full</source>
        <translation>Attention : tampon COM plein</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_TEXT">
        <source>The COM port buffer is full.

To ensure no data is lost please close 
any live data windows and all other applications</source>
        <translation>Le tampon du port COM est plein.

Pour ne perdre aucune donnée, fermez 
les fenêtres de données en direct et toutes les autres applications</translation>
    </message>
    <message id="IDS_COMBUFFERWARNING_DONTSHOW">
        <source>Dont Show this warning again this session</source>
        <translation>Ne plus afficher cet avertissement pendant cette session</translation>
    </message>
    <message id="IDS_CANTCREATE">
        <source>Unable to create</source>
        <translation>Impossible de créer</translation>
    </message>
    <message id="IDS_DEGREES">
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message id="IDS_INVALIDFILE">
        <source>An error occurred whilst loading split information, the file is invalid</source>
        <translation>Une erreur s'est produite lors du chargement des intermédiaires, le fichier n'est pas valide</translation>
    </message>
    <message id="IDS_REPLACEQUERY">
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message id="IDS_SAVEFAILED">
        <source>The file could not be saved; the file already there is unchanged:</source>
        <translation>Le fichier n'a pas pu être enregistré ; le fichier existant n'a pas été modifié :</translation>
    </message>
    <message id="IDS_UNKNOWNFILETYPE">
        <source>Unknown file type</source>
        <translation>Type de fichier inconnu</translation>
    </message>
    <message id="IDS_TRACKS">
        <source>Tracks</source>
        <translation>Traces</translation>
    </message>
    <message id="IDS_SPLITS">
        <source>Splits</source>
        <translation>Intermédiaires</translation>
    </message>
    <message id="IDS_START">
        <source>Start / Finish</source>
        <translation>Départ / Arrivée</translation>
    </message>
    <message id="IDS_FINISH">
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message id="IDS_BRAKE">
        <source>Brake Trigger</source>
        <translation>Déclencheur de freinage</translation>
    </message>
    <message id="IDS_MAINRUNEXCEEDSKMLSIZE">
        <source>Main run file size exceeds maximum KML file size</source>
        <translation>La taille du fichier principal dépasse la taille maximale d'un fichier KML</translation>
    </message>
    <message id="IDS_AUTOSUBSAMPLE">
        <source>Automatically subsampling file</source>
        <translation>Sous-échantillonnage automatique du fichier</translation>
    </message>
    <message id="IDS_COMPARERUNEXCEEDSKMLSIZE">
        <source>Compare run</source>
        <translation>Passage de comparaison</translation>
    </message>
    <message id="IDS_EXCEEDSKMLSIZE">
        <source>file size exceeds maximum KML file size</source>
        <translation>taille du fichier dépasse la taille maximale d'un fichier KML</translation>
    </message>
    <message id="IDS_INCORRECTFILEFORMAT">
        <source>Incorrect file format</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message id="IDS_XOFFSET">
        <source>Enter X (Latitude) offset</source>
        <translation>Entrer le décalage X (latitude)</translation>
    </message>
    <message id="IDS_YOFFSET">
        <source>Enter Y (Longitude) offset</source>
        <translation>Entrer le décalage Y (longitude)</translation>
    </message>
    <message id="IDS_OFFSET">
        <source>Enter offset in</source>
        <translation>Entrer le décalage en</translation>
    </message>
    <message id="IDS_EXPORTINGDATA">
        <source>Exporting Data</source>
        <translation>Exportation des données</translation>
    </message>
    <message id="IDS_SELECTITEMSTOEXPORT">
        <source>Select items to export</source>
        <translation>Choisir les éléments à exporter</translation>
    </message>
    <message id="IDS_GOOGLEEARTHKML">
        <source>Google Earth KML</source>
        <translation>Google Earth KML</translation>
    </message>
    <message id="IDS_SELECTEXPORTRATE">
        <source>Select Export Rate</source>
        <translation>Choisir la fréquence d'exportation</translation>
    </message>
    <message id="IDS_EVERYTRIGGER">
        <source>Every trigger event</source>
        <translation>Chaque déclenchement</translation>
    </message>
    <message id="IDS_EVERY1MIN">
        <source>Every 1 minute</source>
        <translation>Toutes les minutes</translation>
    </message>
    <message id="IDS_EVERY10SECS">
        <source>Every 10 seconds</source>
        <translation>Toutes les 10 secondes</translation>
    </message>
    <message id="IDS_EVERY5SECS">
        <source>Every 5 seconds</source>
        <translation>Toutes les 5 secondes</translation>
    </message>
    <message id="IDS_EVERY1SEC">
        <source>Every 1 second</source>
        <translation>Chaque seconde</translation>
    </message>
    <message id="IDS_EVERY5Hz">
        <source>Every 5 Hz</source>
        <translation>Tous les 5 Hz</translation>
    </message>
    <message id="IDS_EVERY20Hz">
        <source>Every 20 Hz</source>
        <translation>Tous les 20 Hz</translation>
    </message>
    <message id="IDS_EVERY100Hz">
        <source>Every 100 Hz</source>
        <translation>Tous les 100 Hz</translation>
    </message>
    <message id="IDS_TEXTDOCUMENT">
        <source>Text Document</source>
        <translation>Document texte</translation>
    </message>
    <message id="IDS_NORUNDATA">
        <source>Selected run contains no data - aborting file save</source>
        <translation>Le passage choisi ne contient aucune donnée - enregistrement annulé</translation>
    </message>
    <message id="IDS_FILEEXISTS">
        <source>already exists</source>
        <translation>existe déjà</translation>
    </message>
    <message id="IDS_QUITLOAD">
        <source>Cancel file save?</source>
        <translation>Annuler l'enregistrement du fichier ?</translation>
    </message>
    <message id="IDS_LINES_SAVED">
        <source>Lines Saved :</source>
        <translation>Lignes enregistrées :</translation>
    </message>
    <message id="IDS_COMMADELIMITED">
        <source>Comma delimited</source>
        <translation>Délimité par des virgules</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="IDS_CANCEL">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="IDS_SAVING">
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="IDS_MEASURED">
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message id="IDS_PREKALMAN">
        <source>Pre-Kalman Filter</source>
        <translation>Avant filtre de Kalman</translation>
    </message>
    <message id="IDS_CALCULATED">
        <source>Calculated</source>
        <translation>Calculé</translation>
    </message>
    <message id="IDS_CAN">
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message id="IDS_VIDEO">
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message id="IDS_COMMENTS">
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message id="IDS_SAVE_SATS">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_SAVE_TIME">
        <source>GPS UTC Time</source>
        <translation>Heure UTC GPS</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_SAVE_HEAD">
        <source>Heading</source>
        <translation>Cap</translation>
    </message>
    <message id="IDS_SAVE_HEIGHT">
        <source>Height</source>
        <translation>Altitude</translation>
    </message>
    <message id="IDS_SAVE_ZVEL">
        <source>Vertical Velocity</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message id="IDS_SAVE_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Qualité de vitesse</translation>
    </message>
    <message id="IDS_SAVE_EVENT1">
        <source>Trigger Event Time</source>
        <translation>Heure de déclenchement</translation>
    </message>
    <message id="IDS_SAVE_GPSLONGACC">
        <source>GPS Longacc</source>
        <translation>Accél. long. GPS</translation>
    </message>
    <message id="IDS_SAVE_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>Accél. lat. GPS</translation>
    </message>
    <message id="IDS_SAVE_GLONASSSATS">
        <source>Glonass Sats</source>
        <translation>Satellites Glonass</translation>
    </message>
    <message id="IDS_SAVE_GPSSATS">
        <source>GPS Sats</source>
        <translation>Satellites GPS</translation>
    </message>
    <message id="IDS_SAVE_YAW">
        <source>Yaw Rate</source>
        <translation>Vitesse de lacet</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW">
        <source>Latacc From Yaw</source>
        <translation>Accél. lat. du lacet</translation>
    </message>
    <message id="IDS_SAVE_YAW2">
        <source>Yaw Rate 2</source>
        <translation>Vitesse de lacet 2</translation>
    </message>
    <message id="IDS_SAVE_LATACCYAW2">
        <source>Latacc From Yaw 2</source>
        <translation>Accél. lat. du lacet 2</translation>
    </message>
    <message id="IDS_SAVE_VERTSPEED">
        <source>Vertical Speed</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message id="IDS_SAVE_PITCH">
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message id="IDS_SAVE_ROLL">
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message id="IDS_SAVE_YAWANGLE">
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message id="IDS_SAVE_DIST">
        <source>Distance Travelled</source>
        <translation>Distance parcourue</translation>
    </message>
    <message id="IDS_SAVE_GPSDIST">
        <source>GPS Distance</source>
        <translation>Distance GPS</translation>
    </message>
    <message id="IDS_SAVE_INCTIME">
        <source>Incremental Time</source>
        <translation>Temps incrémental</translation>
    </message>
    <message id="IDS_SAVE_XY">
        <source>(x, y) in metres</source>
        <translation>(x, y) en mètres</translation>
    </message>
    <message id="IDS_XYFEET">
        <source>(x, y) in feet</source>
        <translation>(x, y) en pieds</translation>
    </message>
    <message id="IDS_SAVE_LONGG">
        <source>Longitudinal g</source>
        <translation>g longitudinal</translation>
    </message>
    <message id="IDS_SAVE_LATG">
        <source>Lateral g</source>
        <translation>g latéral</translation>
    </message>
    <message id="IDS_SAVE_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Hauteur relative</translation>
    </message>
    <message id="IDS_SAVE_ABSHEAD">
        <source>Absolute Heading</source>
        <translation>Cap absolu</translation>
    </message>
    <message id="IDS_SAVE_SLIP">
        <source>Slip Angle</source>
        <translation>Angle de dérive</translation>
    </message>
    <message id="IDS_SAVE_TURNRADIUS">
        <source>Radius Of Turn</source>
        <translation>Rayon de virage</translation>
    </message>
    <message id="IDS_SAVE_CLD">
        <source>Centre Line Deviation</source>
        <translation>Écart à la ligne médiane</translation>
    </message>
    <message id="IDS_SAVE_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Type de solution</translation>
    </message>
    <message id="IDS_SAVE_VIDEODATA">
        <source>Video Data</source>
        <translation>Données vidéo</translation>
    </message>
    <message id="IDS_SAVE_FILEINDEX">
        <source>File Index</source>
        <translation>Index de fichier</translation>
    </message>
    <message id="IDS_SAVE_SYNCTIME">
        <source>Sync Time</source>
        <translation>Heure de synchronisation</translation>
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
        <translation>Curseur</translation>
    </message>
    <message id="IDS_SPEED">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_DISTANCE">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="IDS_TIME">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="IDS_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Accélération latérale</translation>
    </message>
    <message id="IDS_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Accélération longitudinale</translation>
    </message>
    <message id="IDS_HEADING">
        <source>Heading</source>
        <translation>Cap</translation>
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
        <translation>Altitude</translation>
    </message>
    <message id="IDS_RELHEIGHT">
        <source>Relative Height</source>
        <translation>Altitude relative</translation>
    </message>
    <message id="IDS_ZVEL">
        <source>Vertical Speed</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message id="IDS_SATS">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Satellites Glonass</translation>
    </message>
    <message id="IDS_GPSSATS">
        <source>GPS Satellites</source>
        <translation>Satellites GPS</translation>
    </message>
    <message id="IDS_YAWRATE">
        <source>Yaw Rate</source>
        <translation>Vitesse de lacet</translation>
    </message>
    <message id="IDS_YAWLATACC">
        <source>Lat Acc From Yaw Rate</source>
        <translation>Acc. lat. depuis le lacet</translation>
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
        <translation>Déclencheur de freinage</translation>
    </message>
    <message id="IDS_UTCTIME">
        <source>UTC Time</source>
        <translation>Heure UTC</translation>
    </message>
    <message id="IDS_TURNRADIUS">
        <source>Radius of Turn</source>
        <translation>Rayon de virage</translation>
    </message>
    <message id="IDS_DRIFTANGLE">
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message id="IDS_SLIPANGLE">
        <source>Slip Angle</source>
        <translation>Angle de dérive</translation>
    </message>
    <message id="IDS_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Qualité de vitesse</translation>
    </message>
    <message id="IDS_CENTRELINEDEVIATION">
        <source>Centre line deviation</source>
        <translation>Écart à la ligne médiane</translation>
    </message>
    <message id="IDS_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Type de solution</translation>
    </message>
    <message id="IDS_NUMBEROF">
        <source>Number of</source>
        <translation>Nombre de</translation>
    </message>
    <message id="IDS_DEGPERSEC">
        <source>Degrees per Second</source>
        <translation>Degrés par seconde</translation>
    </message>
    <message id="IDS_ONOFF">
        <source>ON/OFF</source>
        <translation>MARCHE/ARRÊT</translation>
    </message>
    <message id="IDS_GRAPHCHARTCAPTION">
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message id="IDS_GRAPHGRIDCAPTION">
        <source>Graph : Data</source>
        <translation>Graphique : Données</translation>
    </message>
    <message id="IDS_CIRCUITCAPTION">
        <source>Graph : Map</source>
        <translation>Graphique : Carte</translation>
    </message>
    <message id="IDS_RUN">
        <source>Run</source>
        <translation>Passage</translation>
    </message>
    <message id="IDS_SPEEDVTIME">
        <source>Speed Against Time</source>
        <translation>Vitesse en fonction du temps</translation>
    </message>
    <message id="IDS_SPEEDVDIST">
        <source>Speed Against Distance</source>
        <translation>Vitesse en fonction de la distance</translation>
    </message>
    <message id="IDS_DISTVTIME">
        <source>Distance Against Time</source>
        <translation>Distance en fonction du temps</translation>
    </message>
    <message id="IDS_CLOSEGRAPH">
        <source>Close Graph</source>
        <translation>Fermer le graphique</translation>
    </message>
    <message id="IDS_SHOWSELECTED">
        <source>Show Selected Channels Only</source>
        <translation>Afficher uniquement les voies sélectionnées</translation>
    </message>
    <message id="IDS_REMOVECOMP1">
        <source>Remove Compare Run 1</source>
        <translation>Retirer le passage de comparaison 1</translation>
    </message>
    <message id="IDS_REMOVECOMP2">
        <source>Remove Compare Run 2</source>
        <translation>Retirer le passage de comparaison 2</translation>
    </message>
    <message id="IDS_REMOVECOMP3">
        <source>Remove Compare Run 3</source>
        <translation>Retirer le passage de comparaison 3</translation>
    </message>
    <message id="IDS_REMOVECIRCUIT">
        <source>Remove Circuit Map</source>
        <translation>Retirer la carte du circuit</translation>
    </message>
    <message id="IDS_CHARTWINDOW">
        <source>Chart Window</source>
        <translation>Fenêtre du graphique</translation>
    </message>
    <message id="IDS_GRIDWINDOW">
        <source>Data Window</source>
        <translation>Fenêtre des données</translation>
    </message>
    <message id="IDS_CIRCUITWINDOW">
        <source>Map Window</source>
        <translation>Fenêtre de la carte</translation>
    </message>
    <message id="IDS_INDEX">
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message id="IDS_ZAVOSPLITFILES">
        <source>ZAVO Split Files</source>
        <translation>Fichiers d'intermédiaires ZAVO</translation>
    </message>
    <message id="IDS_SPLITFILES">
        <source>Split Files</source>
        <translation>Fichiers d'intermédiaires</translation>
    </message>
    <message id="IDS_KESTRANESPLITFILES">
        <source>Kestrane Split Files</source>
        <translation>Fichiers d'intermédiaires Kestrane</translation>
    </message>
    <message id="IDS_CORVANTISSPLITFILES">
        <source>Corvantis Split Files</source>
        <translation>Fichiers d'intermédiaires Corvantis</translation>
    </message>
    <message id="IDS_STARTFINISHFILES">
        <source>Start/finish and splits files</source>
        <translation>Fichiers de ligne de départ/arrivée et d'intermédiaires</translation>
    </message>
    <message id="IDS_GATEWIDTH">
        <source>Gate Width</source>
        <translation>Largeur de porte</translation>
    </message>
    <message id="IDS_SETMAXSPLITS">
        <source>Set maximum number of splits</source>
        <translation>Définir le nombre maximal d'intermédiaires</translation>
    </message>
    <message id="IDS_DGPSDISABLEOK">
        <source>DGPS disabled sucessfully</source>
        <translation>DGPS désactivé avec succès</translation>
    </message>
    <message id="IDS_DGPSDISABLEERR">
        <source>Error disabling DGPS</source>
        <translation>Erreur lors de la désactivation du DGPS</translation>
    </message>
    <message id="IDS_DGPSENABLEOK">
        <source>DGPS enabled sucessfully</source>
        <translation>DGPS activé avec succès</translation>
    </message>
    <message id="IDS_DGPSENABLEERR">
        <source>Error enabling DGPS</source>
        <translation>Erreur lors de l'activation du DGPS</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEOK">
        <source>Basestation corrections enabled correctly</source>
        <translation>Corrections de la station de base activées correctement</translation>
    </message>
    <message id="IDS_BASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this ZAVO</source>
        <translation>DGPS RTK (20 cm) non disponible sur ce ZAVO</translation>
    </message>
    <message id="IDS_TDLBASESTATIONMODEERR">
        <source>RTK (20cm) DPGS not available on this Tindrel</source>
        <translation>DGPS RTK (20 cm) non disponible sur ce Tindrel</translation>
    </message>
    <message id="IDS_BASESTATIONENABLEERR">
        <source>An error occurred whilst trying to enable Basestation corrections</source>
        <translation>Une erreur s'est produite lors de l'activation des corrections de la station de base</translation>
    </message>
    <message id="IDS_DISABLEKALMANOK">
        <source>Kalman filter turned OFF sucessfully</source>
        <translation>Filtre de Kalman désactivé avec succès</translation>
    </message>
    <message id="IDS_DISABLEKALMANERR">
        <source>Error turning Kalman filter OFF</source>
        <translation>Erreur lors de la désactivation du filtre de Kalman</translation>
    </message>
    <message id="IDS_ENABLEKALMANOK">
        <source>Kalman filter turned ON sucessfully</source>
        <translation>Filtre de Kalman activé avec succès</translation>
    </message>
    <message id="IDS_ENABLEKALMANERR">
        <source>Error turning Kalman filter ON</source>
        <translation>Erreur lors de l'activation du filtre de Kalman</translation>
    </message>
    <message id="IDS_SMIWRITEERR">
        <source>An error occurred whilst writing the GPS Optimisation value</source>
        <translation>Une erreur s'est produite lors de l'écriture de la valeur d'optimisation GPS</translation>
    </message>
    <message id="IDS_SMIREADERR">
        <source>An error occurred whilst reading the GPS Optimisation value</source>
        <translation>Une erreur s'est produite lors de la lecture de la valeur d'optimisation GPS</translation>
    </message>
    <message id="IDS_GPSTEXTTOOLONG">
        <source>The text for the GPS receiver is longer than 255 characters</source>
        <translation>Le texte destiné au récepteur GPS dépasse 255 caractères</translation>
    </message>
    <message id="IDS_LOGRATEERROR">
        <source>File does not contain a valid sample rate, please reload file</source>
        <translation>Le fichier ne contient pas de fréquence d'échantillonnage valide, veuillez recharger le fichier</translation>
    </message>
    <message id="IDS_STANDARD_CHANNEL_MISSING">
        <source>The following required channels are missing from this file</source>
        <translation>Les canaux requis suivants sont absents de ce fichier</translation>
    </message>
    <message id="IDS_OUTOFMEMORY">
        <source>Not enough memory for this operation. The run has not been changed.</source>
        <translation>Mémoire insuffisante pour cette opération. Le parcours n'a pas été modifié.</translation>
    </message>
    <message id="IDS_KALMAN_NODIRECTION">
        <source>Tick Forwards, Backwards or both to run the filter.</source>
        <translation>Cochez Avant, Arrière ou les deux pour lancer le filtre.</translation>
    </message>
    <message id="IDS_NOINERTIALDATA">
        <source>No inertial data so aborting body angle channel creation.</source>
        <translation>Aucune donnée inertielle : création des canaux d'angles de caisse abandonnée.</translation>
    </message>
    <message id="IDS_NOCHANNELSAVAILABLE">
        <source>No Spare Channels Available</source>
        <translation>Aucun canal libre disponible</translation>
    </message>
    <message id="IDS_FORMULA1ERROR">
        <source>Error in formula</source>
        <translation>Erreur dans la formule</translation>
    </message>
    <message id="IDS_INVALIDPOINT">
        <source>Cursor outside of valid data range</source>
        <translation>Curseur en dehors de la plage de données valide</translation>
    </message>
    <message id="IDS_DOWNSAMPLE100">
        <source>Do you want to down sample to 20Hz ?</source>
        <translation>Voulez-vous sous-échantillonner à 20Hz ?</translation>
    </message>
    <message id="IDS_INTERPOLATE">
        <source>Do you want to interpolate to 100Hz ?</source>
        <translation>Voulez-vous interpoler à 100Hz ?</translation>
    </message>
    <message id="IDS_DOWNSAMPLE5">
        <source>Do you want to down sample to 5Hz ?</source>
        <translation>Voulez-vous sous-échantillonner à 5Hz ?</translation>
    </message>
    <message id="IDS_MAXX_INVALID">
        <source>Value entered for X - Axis maximum is not valid</source>
        <translation>La valeur saisie pour le maximum de l'axe X n'est pas valide</translation>
    </message>
    <message id="IDS_MINX_INVALID">
        <source>Value entered for X - Axis minimum is not valid</source>
        <translation>La valeur saisie pour le minimum de l'axe X n'est pas valide</translation>
    </message>
    <message id="IDS_MAXMINX">
        <source>X - Axis maximum must be greater than X - Axis minimum</source>
        <translation>Le maximum de l'axe X doit être supérieur au minimum de l'axe X</translation>
    </message>
    <message id="IDS_MAXY_INVALID">
        <source>Value entered for Y - Axis maximum is not valid</source>
        <translation>La valeur saisie pour le maximum de l'axe Y n'est pas valide</translation>
    </message>
    <message id="IDS_MINY_INVALID">
        <source>Value entered for Y - Axis minimum is not valid</source>
        <translation>La valeur saisie pour le minimum de l'axe Y n'est pas valide</translation>
    </message>
    <message id="IDS_MAXMINY">
        <source>Y - Axis maximum must be greater than Y - Axis minimum</source>
        <translation>Le maximum de l'axe Y doit être supérieur au minimum de l'axe Y</translation>
    </message>
    <message id="IDS_INVALID_CHAR">
        <source>Formula name cannot contain [ or ]</source>
        <translation>Le nom de la formule ne peut pas contenir [ ou ]</translation>
    </message>
    <message id="IDS_NOTSAVED">
        <source>Formula not saved</source>
        <translation>Formule non enregistrée</translation>
    </message>
    <message id="IDS_VISIBLE">
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message id="IDS_NAME">
        <source>Channel Name</source>
        <translation>Nom de la voie</translation>
    </message>
    <message id="IDS_SMOOTH">
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message id="IDS_AXIS">
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message id="IDS_AXISTITLE">
        <source>Axis Title</source>
        <translation>Titre de l'axe</translation>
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
        <translation>Échelle auto</translation>
    </message>
    <message id="IDS_SYMETRICAL">
        <source>Symetrical</source>
        <translation>Symétrique</translation>
    </message>
    <message id="IDS_POSITION">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="IDS_LEFT">
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message id="IDS_RIGHT">
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message id="IDS_CHANNELSETUP">
        <source>Channel Set-Up</source>
        <translation>Configuration des voies</translation>
    </message>
    <message id="IDS_AXISSETUP">
        <source>Axis Set-Up</source>
        <translation>Configuration des axes</translation>
    </message>
    <message id="IDS_SPEEDFILTER">
        <source>Speed Filter</source>
        <translation>Filtre de vitesse</translation>
    </message>
    <message id="IDS_POSITIONFILTER">
        <source>Position Filter</source>
        <translation>Filtre de position</translation>
    </message>
    <message id="IDS_FORWARDS">
        <source>Forwards</source>
        <translation>En avant</translation>
    </message>
    <message id="IDS_BACKWARDS">
        <source>Backwards</source>
        <translation>En arrière</translation>
    </message>
    <message id="IDS_FILESTATISTICS">
        <source>File Statistics</source>
        <translation>Statistiques du fichier</translation>
    </message>
    <message id="IDS_REPAIR_ITEM">
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message id="IDS_RUNFILTER">
        <source>Run Filter</source>
        <translation>Lancer le filtre</translation>
    </message>
    <message id="IDS_CLOSEKALMAN">
        <source>Close Kalman Filter</source>
        <translation>Fermer le filtre de Kalman</translation>
    </message>
    <message id="IDS_LINES">
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message id="IDS_KALMAN_RUNNING">
        <source>Kalman Processing</source>
        <translation>Traitement Kalman</translation>
    </message>
    <message id="IDS_LINES_FILTERED">
        <source>Lines Filtered :</source>
        <translation>Lignes filtrées :</translation>
    </message>
    <message id="IDS_KALMANSTOPPED">
        <source>The Kalman filter was stopped before the end; the run is unchanged.</source>
        <translation>Le filtre de Kalman a été arrêté avant la fin ; le parcours n'a pas été modifié.</translation>
    </message>
    <message id="IDS_DROPOUTS_WARNING">
        <source>This file contains dropouts, it is best to run Repair first</source>
        <translation>Ce fichier contient des pertes de données, il est préférable de lancer d'abord Réparer</translation>
    </message>
    <message id="IDS_REPAIRFIRST">
        <source>Do you wish to continue without repairing the file ?</source>
        <translation>Voulez-vous continuer sans réparer le fichier ?</translation>
    </message>
    <message id="IDS_REPAIR_GAPSLEFT">
        <source>Repair did not fill these gaps:</source>
        <translation>Réparer n'a pas comblé ces trous :</translation>
    </message>
    <message id="IDS_REPAIR_GAPLEFT">
        <source>A gap of %1 s after %2 s of the run: %3.</source>
        <translation>Un trou de %1 s après %2 s de l'enregistrement : %3.</translation>
    </message>
    <message id="IDS_REPAIR_GAPATSTART">
        <source>the run starts less than %1 s before it</source>
        <translation>l'enregistrement commence moins de %1 s avant lui</translation>
    </message>
    <message id="IDS_REPAIR_GAPNOTMOVING">
        <source>the vehicle was not moving above %1 %2 in the %3 s before it</source>
        <translation>le véhicule ne roulait pas à plus de %1 %2 dans les %3 s qui le précèdent</translation>
    </message>
    <message id="IDS_REPAIR_GAPSMORE">
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message id="IDS_VELOCITY">
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_SCAN">
        <source>Scanning File</source>
        <translation>Analyse du fichier</translation>
    </message>
    <message id="IDS_REPAIR">
        <source>Repairing File</source>
        <translation>Réparation du fichier</translation>
    </message>
    <message id="IDS_INVERTERROR">
        <source>Error in inverting B</source>
        <translation>Erreur lors de l'inversion de B</translation>
    </message>
    <message id="IDS_SINGULARSAMPLES">
        <source>%1 samples kept their prediction.</source>
        <translation>%1 échantillons ont gardé leur prédiction.</translation>
    </message>
    <message id="IDS_REQUIREDCHANNELS">
        <source>"X_Accel" and/or "Y_Accel" and/or "YawRate" must be logged from a YAW42 or IMU41.</source>
        <translation>"X_Accel" et/ou "Y_Accel" et/ou "YawRate" doivent être enregistrés par un YAW42 ou un IMU41.</translation>
    </message>
    <message id="IDS_CALCROLLPITCH">
        <source>Calculating Roll &amp; Pitch</source>
        <translation>Calcul du roulis et du tangage</translation>
    </message>
    <message id="IDS_MATHSCHANNEL">
        <source>Maths Channel</source>
        <translation>Canal mathématique</translation>
    </message>
    <message id="IDS_GENERATENEWCHANNEL">
        <source>Generate New Channel</source>
        <translation>Créer un nouveau canal</translation>
    </message>
    <message id="IDS_FORMULATAB">
        <source>Formula %1</source>
        <translation>Formule %1</translation>
    </message>
    <message id="IDS_MAKEACCUMULATIVE">
        <source>Make Result Accumulative</source>
        <translation>Résultat cumulatif</translation>
    </message>
    <message id="IDS_RATEOFCHANGE">
        <source>Rate of Change</source>
        <translation>Taux de variation</translation>
    </message>
    <message id="IDS_SMOOTHLEVEL">
        <source>Smooth Level</source>
        <translation>Niveau de lissage</translation>
    </message>
    <message id="IDS_TRIGFUNCTIONS">
        <source>Trigonometric Functions</source>
        <translation>Fonctions trigonométriques</translation>
    </message>
    <message id="IDS_RADIANS">
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message id="IDS_MATHSFUNCTIONS">
        <source>Maths Functions</source>
        <translation>Fonctions mathématiques</translation>
    </message>
    <message id="IDS_USERDEFINED">
        <source>User defined</source>
        <translation>Définies par l'utilisateur</translation>
    </message>
    <message id="IDS_CLEAREXPRESSION">
        <source>Clear Expression</source>
        <translation>Effacer l'expression</translation>
    </message>
    <message id="IDS_MEMORYSTORE">
        <source>Memory Store</source>
        <translation>Mémoire</translation>
    </message>
    <message id="IDS_GENERATECHANNEL">
        <source>Generate Channel</source>
        <translation>Créer le canal</translation>
    </message>
    <message id="IDS_SAVEFORMULA">
        <source>Save Formula</source>
        <translation>Enregistrer la formule</translation>
    </message>
    <message id="IDS_APPLY">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="IDS_CHANNELSCALING">
        <source>Channel scaling &amp;&amp; Axis setup</source>
        <translation>Échelle des voies &amp;&amp; axes</translation>
    </message>
    <message id="IDS_AXISRANGEERROR">
        <source>Axis range error -</source>
        <translation>Erreur de plage d'axe -</translation>
    </message>
    <message id="IDS_MAXMINERROR">
        <source>Maximum MUST be greater than minimum</source>
        <translation>Le maximum DOIT être supérieur au minimum</translation>
    </message>
    <message id="IDS_LEFTAXIS">
        <source>Left Axis</source>
        <translation>Axe gauche</translation>
    </message>
    <message id="IDS_STARTSET">
        <source>Start Finish line has been set</source>
        <translation>La ligne de départ/arrivée a été placée</translation>
    </message>
    <message id="IDS_FINISHSET">
        <source>Finish line has been set</source>
        <translation>La ligne d'arrivée a été placée</translation>
    </message>
    <message id="IDS_SET">
        <source>has been set</source>
        <translation>a été placé</translation>
    </message>
    <message id="IDS_NOSPLITSLEFT">
        <source>No more splits available</source>
        <translation>Plus aucun intermédiaire disponible</translation>
    </message>
    <message id="IDS_CLEARSPLITS">
        <source>Clear all Start / Finish &amp; Split information?</source>
        <translation>Effacer toutes les informations départ / arrivée &amp; intermédiaires ?</translation>
    </message>
    <message id="IDS_SPLITCLEARED">
        <source>Split information has been cleared</source>
        <translation>Les informations d'intermédiaires ont été effacées</translation>
    </message>
    <message id="IDS_STARTMEASURE">
        <source>Position cursor for start point and press spacebar</source>
        <translation>Placez le curseur au point de départ et appuyez sur la barre d'espace</translation>
    </message>
    <message id="IDS_ENDMEASURE">
        <source>Start Point Set, Position cursor and press spacebar to set end point</source>
        <translation>Point de départ placé, placez le curseur et appuyez sur la barre d'espace pour le point final</translation>
    </message>
    <message id="IDS_PRINT">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="IDS_PNGFILES">
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message id="IDS_JPEGFILES">
        <source>JPEG pictures</source>
        <translation>Images JPEG</translation>
    </message>
    <message id="IDS_PDFDOCUMENTS">
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
    <message id="IDS_EXPORTCHART">
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message id="IDS_EXPORTMAP">
        <source>Export Map</source>
        <translation>Exporter la carte</translation>
    </message>
    <message id="IDS_MEASURE">
        <source>Graph Measure</source>
        <translation>Mesure sur le graphique</translation>
    </message>
    <message id="IDS_SETSTARTGATE">
        <source>Set Start / Finish (Spacebar)</source>
        <translation>Placer départ / arrivée (Espace)</translation>
    </message>
    <message id="IDS_SETFINISHGATE">
        <source>Set Finish (Shift + Spacebar)</source>
        <translation>Placer l'arrivée (Maj + Espace)</translation>
    </message>
    <message id="IDS_SETSPLITGATE">
        <source>Set Split (S)</source>
        <translation>Placer un intermédiaire (S)</translation>
    </message>
    <message id="IDS_CLEARSPLITGATES">
        <source>Clear All (C)</source>
        <translation>Tout effacer (C)</translation>
    </message>
    <message id="IDS_SPLITINFOONCHART">
        <source>Show Split Info on Graph Chart</source>
        <translation>Afficher les intermédiaires sur le graphique</translation>
    </message>
    <message id="IDS_PICTUREFILES">
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message id="IDS_MAPBACKGROUND">
        <source>Map Background</source>
        <translation>Fond de carte</translation>
    </message>
    <message id="IDS_LOADBACKGROUND">
        <source>Load Background</source>
        <translation>Charger un fond</translation>
    </message>
    <message id="IDS_CLEARBACKGROUND">
        <source>Clear Background</source>
        <translation>Effacer le fond</translation>
    </message>
    <message id="IDS_CANNOTREADPICTURE">
        <source>Cannot read the picture %1</source>
        <translation>Impossible de lire l'image %1</translation>
    </message>
    <message id="IDS_MOVESPLIT">
        <source>Move split position</source>
        <translation>Déplacer un intermédiaire</translation>
    </message>
    <message id="IDS_SELECTSPLIT">
        <source>Select point to move</source>
        <translation>Choisissez le point à déplacer</translation>
    </message>
    <message id="IDS_NUM4SPLIT">
        <source>split point</source>
        <translation>point intermédiaire</translation>
    </message>
    <message id="IDS_INVALIDSPLITNUMBER">
        <source>Invalid split number entered</source>
        <translation>Numéro d'intermédiaire non valable</translation>
    </message>
    <message id="IDS_DELETESPLIT">
        <source>Delete split position</source>
        <translation>Supprimer un intermédiaire</translation>
    </message>
    <message id="IDS_SELECTSPLITDELETE">
        <source>Select point to delete</source>
        <translation>Choisissez le point à supprimer</translation>
    </message>
    <message id="IDS_NUMSF">
        <source>S - start finish line</source>
        <translation>S - ligne de départ/arrivée</translation>
    </message>
    <message id="IDS_NUMF">
        <source>F - finish line</source>
        <translation>F - ligne d'arrivée</translation>
    </message>
    <message id="IDS_CLEARED">
        <source>cleared</source>
        <translation>effacé</translation>
    </message>
    <message id="IDS_STARTFINISHCLEARED">
        <source>Start finish cleared</source>
        <translation>Départ/arrivée effacé</translation>
    </message>
    <message id="IDS_FINISHCLEARED">
        <source>Finish cleared</source>
        <translation>Arrivée effacée</translation>
    </message>
    <message id="IDS_FILENOTFOUND">
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message id="IDS_PLAYBACKWILLBEAFFECTED">
        <source>Playback will be affected</source>
        <translation>La lecture en sera affectée</translation>
    </message>
    <message id="IDS_GRIDRUNTIME">
        <source>Run Time</source>
        <translation>Durée du passage</translation>
    </message>
    <message id="IDS_CHARTSETUP">
        <source>Chart Set-up</source>
        <translation>Configuration du graphique</translation>
    </message>
    <message id="IDS_MARGINLEFT">
        <source>Left margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message id="IDS_MARGINRIGHT">
        <source>Right margin</source>
        <translation>Marge droite</translation>
    </message>
    <message id="IDS_MARGINTOP">
        <source>Top margin</source>
        <translation>Marge haute</translation>
    </message>
    <message id="IDS_MARGINBOTTOM">
        <source>Bottom margin</source>
        <translation>Marge basse</translation>
    </message>
    <message id="IDS_LINEWIDTH">
        <source>Line width</source>
        <translation>Épaisseur de trait</translation>
    </message>
    <message id="IDS_SETSTART">
        <source>Position cursor and press Spacebar to set start point</source>
        <translation>Placez le curseur et appuyez sur la barre d'espace pour le point de départ</translation>
    </message>
    <message id="IDS_STRAIGHTLINE">
        <source>Measure Straight Line Distance</source>
        <translation>Mesurer la distance en ligne droite</translation>
    </message>
    <message id="IDS_SETPOSCURSOR">
        <source>Set position cursor type</source>
        <translation>Type de curseur de position</translation>
    </message>
    <message id="IDS_ALIGNCIRCUITS">
        <source>Align Circuit Tracks</source>
        <translation>Aligner les tracés</translation>
    </message>
    <message id="IDS_SELECTRUNTOALIGN">
        <source>Select run to align</source>
        <translation>Choisissez le passage à aligner</translation>
    </message>
    <message id="IDS_ENTER">
        <source>Enter - </source>
        <translation>Saisissez - </translation>
    </message>
    <message id="IDS_CIRCUITOVERLAY">
        <source>Circuit Map</source>
        <translation>Carte du circuit</translation>
    </message>
    <message id="IDS_USEARROWKEYS">
        <source>Use the cursor keys to move the circuit</source>
        <translation>Utilisez les flèches pour déplacer le circuit</translation>
    </message>
    <message id="IDS_ENTERTOFINISH">
        <source>Press the Return key to finish</source>
        <translation>Appuyez sur Entrée pour terminer</translation>
    </message>
    <message id="IDS_POSCURSORSTYLE">
        <source>Position Cursor</source>
        <translation>Curseur de position</translation>
    </message>
    <message id="IDS_PS_RECTANGLE">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="IDS_PS_CIRCLE">
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message id="IDS_PS_TRIANGLE">
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message id="IDS_PS_DOWNTRIANGLE">
        <source>Down Triangle</source>
        <translation>Triangle inversé</translation>
    </message>
    <message id="IDS_PS_CROSS">
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message id="IDS_PS_DIAGCROSS">
        <source>Diagonal Cross</source>
        <translation>Croix diagonale</translation>
    </message>
    <message id="IDS_PS_STAR">
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message id="IDS_PS_DIAMOND">
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message id="IDS_PS_SMALLDOT">
        <source>Small Dot</source>
        <translation>Petit point</translation>
    </message>
    <message id="IDS_PS_NOTHING">
        <source>Nothing</source>
        <translation>Aucun</translation>
    </message>
    <message id="IDS_CANNOTFINDFILE">
        <source>Cannot find file</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message id="IDS_SECTOR">
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message id="IDS_OPENAS">
        <source>Open As</source>
        <translation>Ouvrir comme</translation>
    </message>
    <message id="IDS_MAINRUN">
        <source>Main Run</source>
        <translation>Passage principal</translation>
    </message>
    <message id="IDS_COMP1">
        <source>Compare Run 1</source>
        <translation>Passage de comparaison 1</translation>
    </message>
    <message id="IDS_COMP2">
        <source>Compare Run 2</source>
        <translation>Passage de comparaison 2</translation>
    </message>
    <message id="IDS_COMP3">
        <source>Compare Run 3</source>
        <translation>Passage de comparaison 3</translation>
    </message>
    <message id="IDS_LOADSPLITS">
        <source>Load Splits</source>
        <translation>Charger les intermédiaires</translation>
    </message>
    <message id="IDS_SAVESPLITS">
        <source>Save Splits</source>
        <translation>Enregistrer les intermédiaires</translation>
    </message>
    <message id="IDS_SECTOR_START">
        <source>start</source>
        <translation>début</translation>
    </message>
    <message id="IDS_SECTOR_FINISH">
        <source>finish</source>
        <translation>fin</translation>
    </message>
    <message id="IDS_ENTERFORMULANAME">
        <source>Enter name for formula</source>
        <translation>Entrez le nom de la formule</translation>
    </message>
    <message id="IDS_ENTERNAME">
        <source>Enter Channel Name (10 Characters max.)</source>
        <translation>Entrez le nom du canal (10 caractères max.)</translation>
    </message>
    <message id="IDS_ENTERUNITS">
        <source>Enter Channel Units (9 Characters max.)</source>
        <translation>Entrez les unités du canal (9 caractères max.)</translation>
    </message>
    <message id="IDS_LIBRARYWRITEFAILED">
        <source>The formula library file could not be written.</source>
        <translation>Le fichier de la bibliothèque de formules n'a pas pu être écrit.</translation>
    </message>
    <message id="IDS_FN_POWER">
        <source>^ - Raise to the Power</source>
        <translation>^ - Élever à la puissance</translation>
    </message>
    <message id="IDS_FN_SQRT">
        <source>sqrt - Square Root</source>
        <translation>sqrt - Racine carrée</translation>
    </message>
    <message id="IDS_FN_LN">
        <source>ln - Natural Logarithm</source>
        <translation>ln - Logarithme népérien</translation>
    </message>
    <message id="IDS_FN_EXP">
        <source>exp - e Raised to the Power</source>
        <translation>exp - e élevé à la puissance</translation>
    </message>
    <message id="IDS_FN_ABS">
        <source>abs - Absolute Value</source>
        <translation>abs - Valeur absolue</translation>
    </message>
    <message id="IDS_FN_SIN">
        <source>sin - Sine</source>
        <translation>sin - Sinus</translation>
    </message>
    <message id="IDS_FN_COS">
        <source>cos - Cosine</source>
        <translation>cos - Cosinus</translation>
    </message>
    <message id="IDS_FN_TAN">
        <source>tan - Tangent</source>
        <translation>tan - Tangente</translation>
    </message>
    <message id="IDS_FN_ARCSIN">
        <source>arcsin - Inverse Sine</source>
        <translation>arcsin - Arc sinus</translation>
    </message>
    <message id="IDS_FN_ARCCOS">
        <source>arccos - Inverse Cosine</source>
        <translation>arccos - Arc cosinus</translation>
    </message>
    <message id="IDS_FN_ARCTAN">
        <source>arctan - Inverse Tangent</source>
        <translation>arctan - Arc tangente</translation>
    </message>
    <message id="IDS_FN_SH">
        <source>sh - Hyperbolic sine</source>
        <translation>sh - Sinus hyperbolique</translation>
    </message>
    <message id="IDS_FN_CH">
        <source>ch - Hyperbolic Cosine</source>
        <translation>ch - Cosinus hyperbolique</translation>
    </message>
    <message id="IDS_FN_TH">
        <source>th - Hyperbolic Tangent</source>
        <translation>th - Tangente hyperbolique</translation>
    </message>
    <message id="IDS_FN_CTH">
        <source>cth - Hyperbolic Cotangent</source>
        <translation>cth - Cotangente hyperbolique</translation>
    </message>
    <message id="IDS_SPLITNAMES">
        <source>Split Names</source>
        <translation>Noms des intermédiaires</translation>
    </message>
    <message id="IDS_OKBUTTON">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_SETSPLITNAMES">
        <source>Set Split Names</source>
        <translation>Nommer les intermédiaires</translation>
    </message>
    <message id="IDS_MOVESPLITITEM">
        <source>Move Split (M)</source>
        <translation>Déplacer l'intermédiaire (M)</translation>
    </message>
    <message id="IDS_DELETESPLITITEM">
        <source>Delete Split (D)</source>
        <translation>Supprimer l'intermédiaire (D)</translation>
    </message>
    <message id="IDS_SETMAXSPLITSITEM">
        <source>Set Maximum Number of Splits</source>
        <translation>Définir le nombre maximal d'intermédiaires</translation>
    </message>
    <message id="IDS_PRINTGRAPHITEM">
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message id="IDS_PRINTDATAITEM">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="IDS_PRINTMAPITEM">
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message id="IDS_CLEARREPGENRUN">
        <source>Clear RepGen Run</source>
        <translation>Effacer la plage du générateur de rapports</translation>
    </message>
    <message id="IDS_CUTBEFORECURSOR">
        <source>Cut all data before cursor (Shift + X)</source>
        <translation>Couper toutes les données avant le curseur (Maj + X)</translation>
    </message>
    <message id="IDS_CUTAFTERCURSOR">
        <source>Cut all data after cursor (Ctrl + X)</source>
        <translation>Couper toutes les données après le curseur (Ctrl + X)</translation>
    </message>
    <message id="IDS_CUTBETWEEN">
        <source>Cut data between two points (X)</source>
        <translation>Couper les données entre deux points (X)</translation>
    </message>
    <message id="IDS_STARTCUTBETWEEN">
        <source>Position cursor for start point and press 'c'</source>
        <translation>Placez le curseur sur le point de départ et appuyez sur 'c'</translation>
    </message>
    <message id="IDS_ENDCUTBETWEEN">
        <source>Start Point Set, Position mouse and press 'c' to set end point</source>
        <translation>Point de départ fixé, placez la souris et appuyez sur 'c' pour fixer le point d'arrivée</translation>
    </message>
    <message id="IDS_MEASURERESULTS">
        <source>Measure Results</source>
        <translation>Résultats de mesure</translation>
    </message>
    <message id="IDS_SAVETOFILE">
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message id="IDS_CLOSEMEASURE">
        <source>Close Measure Results</source>
        <translation>Fermer les résultats de mesure</translation>
    </message>
    <message id="IDS_CHANNEL">
        <source>Channel</source>
        <translation>Voie</translation>
    </message>
    <message id="IDS_STARTVALUE">
        <source>Start Value</source>
        <translation>Valeur de début</translation>
    </message>
    <message id="IDS_ENDVALUE">
        <source>End Value</source>
        <translation>Valeur de fin</translation>
    </message>
    <message id="IDS_DIFF">
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message id="IDS_AVERAGE">
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message id="IDS_SECS">
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message id="IDS_RUN2">
        <source>Run 2</source>
        <translation>Essai 2</translation>
    </message>
    <message id="IDS_RUN3">
        <source>Run 3</source>
        <translation>Essai 3</translation>
    </message>
    <message id="IDS_RUN4">
        <source>Run 4</source>
        <translation>Essai 4</translation>
    </message>
    <message id="IDS_CSVFILTER">
        <source>CSV (comma delimited)</source>
        <translation>CSV (séparateur virgule)</translation>
    </message>
    <message id="IDS_TXTFILTER">
        <source>TXT (text document)</source>
        <translation>TXT (document texte)</translation>
    </message>
    <message id="IDS_CUSTOMGRAPH">
        <source>Custom Graph</source>
        <translation>Graphique personnalisé</translation>
    </message>
    <message id="IDS_CLEARDATA">
        <source>Clear Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message id="IDS_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_ELAPSEDTIME">
        <source>Elapsed Time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message id="IDS_ACCELERATION">
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message id="IDS_IMUKFSTATUS">
        <source>IMU Kalman Filter Status ()</source>
        <translation>État du filtre de Kalman IMU ()</translation>
    </message>
    <message id="IDS_IMUKALMANSTATUS">
        <source>IMU Kalman Filter Status</source>
        <translation>État du filtre de Kalman IMU</translation>
    </message>
    <message id="IDS_XAXIS">
        <source>X - Axis</source>
        <translation>Axe X</translation>
    </message>
    <message id="IDS_YAXIS">
        <source>Y - Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message id="IDS_SMOOTHVALUE">
        <source>Smooth Value (0 - 999)</source>
        <translation>Valeur de lissage (0 - 999)</translation>
    </message>
    <message id="IDS_UPDATEGRAPH">
        <source>Update Graph</source>
        <translation>Mettre à jour le graphique</translation>
    </message>
    <message id="IDS_GRAPHTYPE">
        <source>Graph Type</source>
        <translation>Type de graphique</translation>
    </message>
    <message id="IDS_LINEGRAPH">
        <source>Line Graph</source>
        <translation>Graphique en lignes</translation>
    </message>
    <message id="IDS_POINTGRAPH">
        <source>Point Graph</source>
        <translation>Graphique en points</translation>
    </message>
    <message id="IDS_SETRANGE">
        <source>Set Range</source>
        <translation>Définir la plage</translation>
    </message>
    <message id="IDS_CLOSECUSTOMGRAPH">
        <source>Close Custom Graph</source>
        <translation>Fermer le graphique personnalisé</translation>
    </message>
    <message id="IDS_MAXX">
        <source>X - Axis maximum</source>
        <translation>Maximum de l'axe X</translation>
    </message>
    <message id="IDS_MINX">
        <source>X - Axis minimum</source>
        <translation>Minimum de l'axe X</translation>
    </message>
    <message id="IDS_MAXY">
        <source>Y - Axis maximum</source>
        <translation>Maximum de l'axe Y</translation>
    </message>
    <message id="IDS_MINY">
        <source>Y - Axis minimum</source>
        <translation>Minimum de l'axe Y</translation>
    </message>
    <message id="IDS_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will loose changes, proceed?</source>
        <translation>Les données ont changé ; si vous continuez, les modifications seront perdues. Continuer ?</translation>
    </message>
    <message id="IDS_CONNECTIONTYPE">
        <source>Connection Type</source>
        <translation>Type de connexion</translation>
    </message>
    <message id="IDS_CONNECTION_NONE">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="IDS_CONNECTION_SERVER">
        <source>Server</source>
        <translation>Serveur</translation>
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
        <translation>Adresse IP du serveur</translation>
    </message>
    <message id="IDS_TELEMETRYDROPPED">
        <source>Malformed or foreign records dropped: %1</source>
        <translation>Enregistrements mal formés ou étrangers ignorés : %1</translation>
    </message>
    <message id="IDS_SKIPCOUNT">
        <source>Skip count</source>
        <translation>Nombre d'échantillons sautés</translation>
    </message>
    <message id="IDS_ADVANCED">
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message id="IDS_PORTRANGEERROR">
        <source>Please enter a port number from 1 to 65535</source>
        <translation>Veuillez saisir un numéro de port de 1 à 65535</translation>
    </message>
    <message id="IDS_ADDRESSERROR">
        <source>Please enter the server's IP address</source>
        <translation>Veuillez saisir l'adresse IP du serveur</translation>
    </message>
    <message id="IDS_SKIPCOUNTERROR">
        <source>Please enter a skip count from 0 to 100</source>
        <translation>Veuillez saisir un nombre d'échantillons sautés de 0 à 100</translation>
    </message>
    <message id="IDS_PORTOPEN">
        <source>Port open</source>
        <translation>Port ouvert</translation>
    </message>
    <message id="IDS_PORTCLOSED">
        <source>Port closed</source>
        <translation>Port fermé</translation>
    </message>
    <message id="IDS_PORTINUSE">
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message id="IDS_EXPORTOVERRUN">
        <source>A run is loaded from this file: the export would replace the recording. Please choose another name.</source>
        <translation>Une course est chargée depuis ce fichier : l'exportation remplacerait l'enregistrement. Veuillez choisir un autre nom.</translation>
    </message>
    <message id="IDS_NOPOSITIONS">
        <source>%1 holds no positions (latitude and longitude): there is nothing to export.</source>
        <translation>%1 ne contient aucune position (latitude et longitude) : il n'y a rien à exporter.</translation>
    </message>
    <message id="IDS_SECTORS">
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message id="IDS_SECTORFILES">
        <source>Sector files</source>
        <translation>Fichiers de secteurs</translation>
    </message>
    <message id="IDS_KESTRANEBINARYFILES">
        <source>Kestrane Binary Files</source>
        <translation>Fichiers binaires Kestrane</translation>
    </message>
    <message id="IDS_NUMERICAL">
        <source>Numerical</source>
        <translation>Numérique</translation>
    </message>
    <message id="IDS_LEVELBAR">
        <source>Level Bar</source>
        <translation>Barre de niveau</translation>
    </message>
    <message id="IDS_METER">
        <source>Angular Meter</source>
        <translation>Cadran</translation>
    </message>
    <message id="IDS_COMPASS">
        <source>Compass</source>
        <translation>Boussole</translation>
    </message>
    <message id="IDS_TEXT">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="IDS_DRIFT">
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message id="IDS_YAW">
        <source>Yaw</source>
        <translation>Lacet</translation>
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
        <translation>Altitude</translation>
    </message>
    <message id="IDS_LW_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message id="IDS_LW_SPEEDQUALITY">
        <source>Speed Quality</source>
        <translation>Qualité de vitesse</translation>
    </message>
    <message id="IDS_LW_MEMORYUSED">
        <source>Memory Used</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message id="IDS_LW_TRIGGERTIME">
        <source>Trigger Event Time</source>
        <translation>Heure du déclenchement</translation>
    </message>
    <message id="IDS_LW_DGPS">
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message id="IDS_LW_SPEEDSF">
        <source>Speed at start / finish</source>
        <translation>Vitesse au départ / arrivée</translation>
    </message>
    <message id="IDS_LW_SPEEDFINISH">
        <source>Speed at finish</source>
        <translation>Vitesse à l'arrivée</translation>
    </message>
    <message id="IDS_LW_SPEEDSPLIT">
        <source>Speed at split</source>
        <translation>Vitesse au temps intermédiaire</translation>
    </message>
    <message id="IDS_LW_CRCERRORS">
        <source>CRC Errors</source>
        <translation>Erreurs CRC</translation>
    </message>
    <message id="IDS_LW_CANCRCERRORS">
        <source>CAN CRC Errors</source>
        <translation>Erreurs CRC CAN</translation>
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
        <translation>Écart à l'axe</translation>
    </message>
    <message id="IDS_LW_RXCOUNT">
        <source>Rx Count</source>
        <translation>Octets reçus</translation>
    </message>
    <message id="IDS_LW_DATA">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="IDS_LW_STANDARD">
        <source>Standard Channels</source>
        <translation>Voies standard</translation>
    </message>
    <message id="IDS_LW_CAN">
        <source>CAN Channels</source>
        <translation>Voies CAN</translation>
    </message>
    <message id="IDS_LW_CALCULATED">
        <source>Calculated Channels</source>
        <translation>Voies calculées</translation>
    </message>
    <message id="IDS_LW_LAPTIMING">
        <source>Lap Timing</source>
        <translation>Chronométrage</translation>
    </message>
    <message id="IDS_LW_MEMORYSTORES">
        <source>Memory Stores</source>
        <translation>Mémoires</translation>
    </message>
    <message id="IDS_LW_SERIALSTATUS">
        <source>Serial Status</source>
        <translation>État de la liaison série</translation>
    </message>
    <message id="IDS_LW_DISPLAYTYPE">
        <source>Display Type</source>
        <translation>Type d'affichage</translation>
    </message>
    <message id="IDS_LW_SETUP">
        <source>Set-Up</source>
        <translation>Réglages</translation>
    </message>
    <message id="IDS_LW_ONLYMOVING">
        <source>Update Only When Moving</source>
        <translation>Mettre à jour seulement en mouvement</translation>
    </message>
    <message id="IDS_LW_UPDATERATE">
        <source>Update Rate (Hz)</source>
        <translation>Fréquence d'affichage (Hz)</translation>
    </message>
    <message id="IDS_LW_SMOOTH">
        <source>Smooth Level</source>
        <translation>Niveau de lissage</translation>
    </message>
    <message id="IDS_LW_LEVELALERTS">
        <source>Level Alerts</source>
        <translation>Alarmes de niveau</translation>
    </message>
    <message id="IDS_LW_DISPLAYALERTS">
        <source>Display / Level Alerts</source>
        <translation>Affichage / alarmes de niveau</translation>
    </message>
    <message id="IDS_LW_RESETDISTANCE">
        <source>Reset Distance (F7)</source>
        <translation>Remettre la distance à zéro (F7)</translation>
    </message>
    <message id="IDS_LW_CLOSE">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="IDS_LW_ADDCHANNEL">
        <source>Add Channel</source>
        <translation>Ajouter une voie</translation>
    </message>
    <message id="IDS_LW_DIGITS">
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message id="IDS_LW_DECIMALS">
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message id="IDS_LW_FONTCOLOUR">
        <source>Font Colour</source>
        <translation>Couleur des chiffres</translation>
    </message>
    <message id="IDS_LW_BACKCOLOUR">
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message id="IDS_LW_ELEMENTS">
        <source>Number of elements</source>
        <translation>Nombre d'éléments</translation>
    </message>
    <message id="IDS_LW_AUTOSCALE">
        <source>Automatic axis scaling</source>
        <translation>Échelle automatique</translation>
    </message>
    <message id="IDS_LW_MAXSAMPLES">
        <source>Max Samples</source>
        <translation>Échantillons max.</translation>
    </message>
    <message id="IDS_LW_RESETAXIS">
        <source>Reset Axis</source>
        <translation>Réinitialiser l'axe</translation>
    </message>
    <message id="IDS_LW_RANGE">
        <source>Range</source>
        <translation>Plage</translation>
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
        <translation>Bip entre les niveaux</translation>
    </message>
    <message id="IDS_LW_HIGHLEVEL">
        <source>High Level</source>
        <translation>Niveau haut</translation>
    </message>
    <message id="IDS_LW_LOWLEVEL">
        <source>Low Level</source>
        <translation>Niveau bas</translation>
    </message>
    <message id="IDS_LW_ENABLED">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="IDS_LW_BEEPABOVE">
        <source>Beep Above</source>
        <translation>Bip au-dessus</translation>
    </message>
    <message id="IDS_LW_BEEPBELOW">
        <source>Beep Below</source>
        <translation>Bip au-dessous</translation>
    </message>
    <message id="IDS_LW_VALUE">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="IDS_LW_COLOUR">
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message id="IDS_LW_DEFAULTCOLOUR">
        <source>Default Colour</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message id="IDS_LW_CANCEL">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="IDS_LW_NOTANUMBER">
        <source>Please enter a number in every box.</source>
        <translation>Veuillez saisir un nombre dans chaque case.</translation>
    </message>
    <message id="IDS_LW_SPEED">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_ABORTSETUP">
        <source>Aborting Set-up</source>
        <translation>Abandon de la configuration</translation>
    </message>
    <message id="IDS_ABOUT_MODULE">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="IDS_BUILD">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="IDS_CALIBRATIONMODE">
        <source>Calibration Mode Enabled</source>
        <translation>Mode étalonnage activé</translation>
    </message>
    <message id="IDS_CALIBRATION_OK">
        <source>Calibration Data Loaded successfully</source>
        <translation>Données d'étalonnage chargées avec succès</translation>
    </message>
    <message id="IDS_CANTCREATE_MODULE">
        <source>Can't create</source>
        <translation>Impossible de créer</translation>
    </message>
    <message id="IDS_CANTWRITE">
        <source>Unable to write the file; the file already there is unchanged:</source>
        <translation>Impossible d'écrire le fichier ; le fichier existant est inchangé :</translation>
    </message>
    <message id="IDS_CHECKCOMMPORT">
        <source>Check unit has power and correct COM port has been selected</source>
        <translation>Vérifiez que l'unité est alimentée et que le bon port COM est sélectionné</translation>
    </message>
    <message id="IDS_MODULELOST">
        <source>The connection to the module on %1 was lost</source>
        <translation>La connexion au module sur %1 a été perdue</translation>
    </message>
    <message id="IDS_MODULE_PARTLYWRITTEN">
        <source>The module's EEPROM may now hold partly written data. Writing the EEPROM data again puts it right.</source>
        <translation>L'EEPROM du module peut maintenant contenir des données écrites en partie. Une nouvelle écriture des données EEPROM la remet en état.</translation>
    </message>
    <message id="IDS_DATATYPE">
        <source>Data Type</source>
        <translation>Type de données</translation>
    </message>
    <message id="IDS_DESCRIPTION">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="IDS_DOWNLOADING">
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message id="IDS_DOWNLOAD_ERR">
        <source>An error occurred whilst downloading data from the module</source>
        <translation>Une erreur s'est produite lors du téléchargement des données du module</translation>
    </message>
    <message id="IDS_EEPROMADDRESS">
        <source>EEPROM Address</source>
        <translation>Adresse EEPROM</translation>
    </message>
    <message id="IDS_EEPROM_RELOAD_FAIL">
        <source>An error occurred whilst reloading EEPROM variables</source>
        <translation>Une erreur s'est produite lors du rechargement des variables EEPROM</translation>
    </message>
    <message id="IDS_EXIT">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="IDS_FASTBAUDFAIL">
        <source>The port does not accept 1,000,000 baud</source>
        <translation>Le port n'accepte pas 1 000 000 bauds</translation>
    </message>
    <message id="IDS_FASTERR_ADDRESS">
        <source>An attempt was made to read or write to an invalid memory location</source>
        <translation>Tentative de lecture ou d'écriture à un emplacement mémoire invalide</translation>
    </message>
    <message id="IDS_FASTERR_CHECKSUM">
        <source>The message checksum was incorrect</source>
        <translation>La somme de contrôle du message était incorrecte</translation>
    </message>
    <message id="IDS_FASTERR_INCORRECT">
        <source>The unit returned an invalid response</source>
        <translation>L'unité a renvoyé une réponse invalide</translation>
    </message>
    <message id="IDS_FASTERR_LENGTH">
        <source>The requested upload size was too large (greater than 1kB)</source>
        <translation>La taille de transfert demandée était trop grande (plus de 1 ko)</translation>
    </message>
    <message id="IDS_FASTERR_LOCKED">
        <source>An attempt was made to read or write to memory whilst its locked</source>
        <translation>Tentative de lecture ou d'écriture en mémoire alors qu'elle est verrouillée</translation>
    </message>
    <message id="IDS_FASTERR_NORESPONSE">
        <source>The unit did not respond</source>
        <translation>L'unité n'a pas répondu</translation>
    </message>
    <message id="IDS_FASTERR_REPLYLENGTH">
        <source>Error Unknown response length of command - </source>
        <translation>Erreur : longueur de réponse inconnue pour la commande - </translation>
    </message>
    <message id="IDS_FASTERR_SECTORS">
        <source>A request was sent to erase invalid sectors(i.e bootloader or undefined)</source>
        <translation>Une demande d'effacement de secteurs invalides a été envoyée (chargeur d'amorçage ou non définis)</translation>
    </message>
    <message id="IDS_FASTERR_SECURITY">
        <source>A request for a security level change contained an invalid value.</source>
        <translation>Une demande de changement de niveau de sécurité contenait une valeur invalide.</translation>
    </message>
    <message id="IDS_FASTERR_SERIAL">
        <source>An attempt was made to overwrite an existing serial number in flash</source>
        <translation>Tentative d'écraser un numéro de série existant en mémoire flash</translation>
    </message>
    <message id="IDS_FASTERR_UNKNOWNCMD">
        <source>The unit received a valid but unrecognised command</source>
        <translation>L'unité a reçu une commande valide mais non reconnue</translation>
    </message>
    <message id="IDS_FASTERR_UNLOCK">
        <source>The sent key in UNLOCKED was incorrect</source>
        <translation>La clé envoyée pour le déverrouillage était incorrecte</translation>
    </message>
    <message id="IDS_FASTUNKNOWNTYPE">
        <source>The unit's memory was read, but its unit type is not known, so no settings can be shown. Read the unit's settings with "Read EEPROM Data" on its serial port first.</source>
        <translation>La mémoire de l'unité a été lue, mais son type est inconnu : aucun réglage ne peut être affiché. Lisez d'abord les réglages de l'unité avec « Lire les données EEPROM » sur son port série.</translation>
    </message>
    <message id="IDS_FASTWRITE_NOIMAGE">
        <source>Nothing was written: read this unit's whole memory first, so that it is not overwritten with other data.</source>
        <translation>Rien n'a été écrit : lisez d'abord toute la mémoire de cette unité, afin qu'elle ne soit pas écrasée par d'autres données.</translation>
    </message>
    <message id="IDS_FILEEXISTS_MODULE">
        <source>File already exists, do you want to overwrite it?</source>
        <translation>Le fichier existe déjà, voulez-vous l'écraser ?</translation>
    </message>
    <message id="IDS_FILEOPEN_LOSECHANGES">
        <source>File already open, opening a new file will cause any changes made to be lost.   Continue?</source>
        <translation>Un fichier est déjà ouvert, ouvrir un nouveau fichier fera perdre les modifications.   Continuer ?</translation>
    </message>
    <message id="IDS_FLASHERROR">
        <source>Flash Error - </source>
        <translation>Erreur flash - </translation>
    </message>
    <message id="IDS_FREEMEMORY">
        <source> available physical memory in kilobytes</source>
        <translation> Ko de mémoire physique disponible</translation>
    </message>
    <message id="IDS_INCORRECT_UNIT">
        <source>Incorrect Unit</source>
        <translation>Unité incorrecte</translation>
    </message>
    <message id="IDS_INOCRRECT_RESPONSE">
        <source>Incorrect response from module</source>
        <translation>Réponse incorrecte du module</translation>
    </message>
    <message id="IDS_INVALIDADDRESS">
        <source>Address is not valid</source>
        <translation>L'adresse n'est pas valide</translation>
    </message>
    <message id="IDS_INVALIDDATA">
        <source>Data is not a valid integer</source>
        <translation>La donnée n'est pas un entier valide</translation>
    </message>
    <message id="IDS_LOADCALIBRATION">
        <source>Load Calibration Data</source>
        <translation>Charger les données d'étalonnage</translation>
    </message>
    <message id="IDS_MOTORSPORT">
        <source>Pro 6 Motorsport</source>
        <translation>Pro 6 Motorsport</translation>
    </message>
    <message id="IDS_NEWTRACTION">
        <source>New Traction Control</source>
        <translation>Nouveau contrôle de traction</translation>
    </message>
    <message id="IDS_NOCALIBRATION">
        <source>Unit is not an IMU or YAW42 - Calibration is NOT allowed!!!</source>
        <translation>L'unité n'est ni une IMU ni un YAW42 - étalonnage NON autorisé !!!</translation>
    </message>
    <message id="IDS_NODATA">
        <source>No data to download</source>
        <translation>Aucune donnée à transférer</translation>
    </message>
    <message id="IDS_NORESPONSE_MODULE">
        <source>No response from module</source>
        <translation>Pas de réponse du module</translation>
    </message>
    <message id="IDS_NOTCONNECTED_MODULE">
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message id="IDS_NOTFLOAT">
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' n'est pas un nombre réel valide</translation>
    </message>
    <message id="IDS_NOTINTEGER">
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' n'est pas un entier valide</translation>
    </message>
    <message id="IDS_NOUNIT">
        <source>No unit found</source>
        <translation>Aucune unité trouvée</translation>
    </message>
    <message id="IDS_NOUNITDATA">
        <source>No unit data is available to save</source>
        <translation>Aucune donnée d'unité à enregistrer</translation>
    </message>
    <message id="IDS_READEEPROM">
        <source>Read EEPROM Data</source>
        <translation>Lire les données EEPROM</translation>
    </message>
    <message id="IDS_SCALE">
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message id="IDS_SEARCHING1000000">
        <source>Searching for module (br1000000)</source>
        <translation>Recherche du module (br1000000)</translation>
    </message>
    <message id="IDS_SEARCHING115200">
        <source>Searching for module (br115200)</source>
        <translation>Recherche du module (br115200)</translation>
    </message>
    <message id="IDS_SEARCHING38400">
        <source>Searching for module (br38400)</source>
        <translation>Recherche du module (br38400)</translation>
    </message>
    <message id="IDS_SERIALDATA">
        <source>Data is for unit serial number :- </source>
        <translation>Les données sont pour l'unité de numéro de série :- </translation>
    </message>
    <message id="IDS_SERIALFOUND">
        <source>Serial number of unit found is :- </source>
        <translation>Numéro de série de l'unité trouvée :- </translation>
    </message>
    <message id="IDS_SERIALNUMBER">
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message id="IDS_TOTALMEMORY">
        <source> total physical memory in kilobytes</source>
        <translation> Ko de mémoire physique au total</translation>
    </message>
    <message id="IDS_UNITDATA">
        <source>Data is for unit type :- </source>
        <translation>Les données sont pour le type d'unité :- </translation>
    </message>
    <message id="IDS_UNITFOUND">
        <source>Unit found is type :- </source>
        <translation>L'unité trouvée est du type :- </translation>
    </message>
    <message id="IDS_UNITTYPE">
        <source>Unit Type</source>
        <translation>Type d'unité</translation>
    </message>
    <message id="IDS_UNIT_NOSHEETS">
        <source>Ostrelle has no settings sheets for this unit type, so its settings cannot be shown or edited here. "Read EEPROM Data" reads the unit's settings memory, "Save" keeps that memory in a settings file and "Load" opens the file again.</source>
        <translation>Ostrelle n'a pas de feuilles de réglages pour ce type d'unité : ses réglages ne peuvent pas être affichés ni modifiés ici. « Lire les données EEPROM » lit la mémoire de réglages de l'unité, « Enregistrer » conserve cette mémoire dans un fichier de réglages et « Charger » rouvre ce fichier.</translation>
    </message>
    <message id="IDS_UNKNOWN">
        <source>Unknown unit found!</source>
        <translation>Unité inconnue trouvée !</translation>
    </message>
    <message id="IDS_UPLOADABORT">
        <source>Aborting EEPROM Upload</source>
        <translation>Transfert EEPROM abandonné</translation>
    </message>
    <message id="IDS_UPLOADING">
        <source>Uploading EEPROM</source>
        <translation>Transfert de l'EEPROM</translation>
    </message>
    <message id="IDS_UPLOAD_ERR">
        <source>An error occurred whilst uploading the EEPROM data to the module</source>
        <translation>Une erreur s'est produite lors du transfert des données EEPROM vers le module</translation>
    </message>
    <message id="IDS_UPLOAD_OK">
        <source>Upload Complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message id="IDS_VALUE">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="IDS_VALUETOOLARGE">
        <source>'%1' does not fit in %2</source>
        <translation>'%1' ne tient pas dans %2</translation>
    </message>
    <message id="IDS_WRITEEEPROM">
        <source>Write EEPROM Data</source>
        <translation>Écrire les données EEPROM</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR">
        <source>Unit is configured as a Stand Alone (Master)</source>
        <translation>L'unité est configurée en autonome (maître)</translation>
    </message>
    <message id="IDS_ZVS_RNCONFIGERR2">
        <source>Please change to ZAVO Module (Slave) and retry</source>
        <translation>Veuillez passer en module ZAVO (esclave) et réessayer</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR">
        <source>Unit is configured as a ZAVO Module (Slave)</source>
        <translation>L'unité est configurée en module ZAVO (esclave)</translation>
    </message>
    <message id="IDS_ZVS_RNSLAVEERR2">
        <source>Please change to Stand Alone (Master) and retry</source>
        <translation>Veuillez passer en autonome (maître) et réessayer</translation>
    </message>
    <message id="IDS_FILEISEMPTY">
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message id="IDS_FILENOTTEXT">
        <source>The file holds binary data, not the text lines of a data file.</source>
        <translation>Le fichier contient des données binaires, pas les lignes de texte d'un fichier de données.</translation>
    </message>
    <message id="IDS_FILE_NOHEADER">
        <source>Line %1 reads "%2": a data file lists its channels under a "[header]" line, and the file has none.</source>
        <translation>La ligne %1 contient « %2 » : un fichier de données liste ses voies sous une ligne "[header]", et ce fichier n'en a pas.</translation>
    </message>
    <message id="IDS_FILE_NOHEADERBEFOREDATA">
        <source>The "[data]" line at line %1 has no "[header]" section before it to name the channels.</source>
        <translation>La ligne "[data]" (ligne %1) n'est précédée d'aucune section "[header]" qui nomme les voies.</translation>
    </message>
    <message id="IDS_FILE_EMPTYHEADER">
        <source>The "[header]" section at line %1 names no channels.</source>
        <translation>La section "[header]" de la ligne %1 ne nomme aucune voie.</translation>
    </message>
    <message id="IDS_FILE_NODATALINE">
        <source>No "[data]" line follows the "[header]" section at line %1; the file ends at line %2.</source>
        <translation>Aucune ligne "[data]" ne suit la section "[header]" de la ligne %1 ; le fichier se termine à la ligne %2.</translation>
    </message>
    <message id="IDS_FILE_TOOFEWSAMPLES">
        <source>Line %1: at least two sample lines were expected after this "[data]" line.</source>
        <translation>Ligne %1 : au moins deux lignes d'échantillons étaient attendues après cette ligne "[data]".</translation>
    </message>
    <message id="IDS_SMOOTHDATA">
        <source>Smoothing Data</source>
        <translation>Lissage des données</translation>
    </message>
    <message id="IDS_POSTSMOOTHING">
        <source>Post smoothing...</source>
        <translation>Lissage final...</translation>
    </message>
    <message id="IDS_CALCSLIP">
        <source>Calculating slip</source>
        <translation>Calcul de la dérive</translation>
    </message>
    <message id="IDS_KALMAN_DONE">
        <source>The Kalman filter has finished: the run in memory is now the filtered run.</source>
        <translation>Le filtre de Kalman est terminé : le parcours en mémoire est maintenant le parcours filtré.</translation>
    </message>
    <message id="IDS_KALMAN_WINDOWSHIDDEN">
        <source>The graph and report windows are hidden while this window is open; they come back when it closes.</source>
        <translation>Les fenêtres du graphique et des rapports sont masquées tant que cette fenêtre est ouverte ; elles reviennent à sa fermeture.</translation>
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
        <translation>Moyenne du test</translation>
    </message>
    <message id="IDS_RunningMean">
        <source>Running Mean</source>
        <translation>Moyenne courante</translation>
    </message>
    <message id="IDS_Runningstdev">
        <source>Running stdev</source>
        <translation>Écart-type courant</translation>
    </message>
    <message id="IDS_Accuracy">
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message id="IDS_STOPPED">
        <source>STOPPED</source>
        <translation>ARRÊTÉ</translation>
    </message>
    <message id="IDS_StartF2">
        <source>Start F2</source>
        <translation>Démarrer F2</translation>
    </message>
    <message id="IDS_StopF2">
        <source>Stop F2</source>
        <translation>Arrêter F2</translation>
    </message>
    <message id="IDS_TEST_ARMED">
        <source>TEST ARMED</source>
        <translation>TEST ARMÉ</translation>
    </message>
    <message id="IDS_WAITING_FOR_START_SPEED">
        <source>WAITING FOR START SPEED</source>
        <translation>ATTENTE DE LA VITESSE DE DÉPART</translation>
    </message>
    <message id="IDS_RUNNING">
        <source>RUNNING</source>
        <translation>EN COURS</translation>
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
        <translation>Décélération</translation>
    </message>
    <message id="IDS_Accel">
        <source>Accelerating</source>
        <translation>Accélération</translation>
    </message>
    <message id="IDS_Speed">
        <source>Speed</source>
        <translation>Vitesse</translation>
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
        <translation>La plage ne peut pas être testée : la vitesse de départ doit dépasser la vitesse de fin d'au moins l'incrément, et l'incrément doit être supérieur à 0</translation>
    </message>
    <message id="IDS_RZ_TOOMANYBANDS">
        <source>The range has more than 40 speed bands</source>
        <translation>La plage a plus de 40 bandes de vitesse</translation>
    </message>
    <message id="IDS_RZ_CUSTOMRANGE">
        <source>Custom Test Range ...</source>
        <translation>Plage de test personnalisée ...</translation>
    </message>
    <message id="IDS_RZ_STARTSPEED">
        <source>Start speed</source>
        <translation>Vitesse de départ</translation>
    </message>
    <message id="IDS_RZ_ENDSPEED">
        <source>End speed</source>
        <translation>Vitesse de fin</translation>
    </message>
    <message id="IDS_RZ_INCREMENT">
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTAID">
        <source>Alignment Aid ...</source>
        <translation>Aide à l'alignement ...</translation>
    </message>
    <message id="IDS_RZ_ALIGNMENTERROR">
        <source>Alignment error</source>
        <translation>Erreur d'alignement</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATE">
        <source>Sample Rate</source>
        <translation>Fréquence d'échantillonnage</translation>
    </message>
    <message id="IDS_RZ_SAMPLERATEOFFILE">
        <source>Sample Rate of file</source>
        <translation>Fréquence du fichier</translation>
    </message>
    <message id="IDS_RZ_TIMES">
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message id="IDS_RZ_RAWSPEED">
        <source>Raw Speed (GPS Only)</source>
        <translation>Vitesse brute (GPS seul)</translation>
    </message>
    <message id="IDS_RZ_CORRECTEDSPEED">
        <source>Corrected Speed (GPS &amp; IMU)</source>
        <translation>Vitesse corrigée (GPS et IMU)</translation>
    </message>
    <message id="IDS_RZ_XACCEL">
        <source>X Acceleration (G)</source>
        <translation>Accélération X (G)</translation>
    </message>
    <message id="IDS_RZ_FILE">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="IDS_RZ_LOADZAV">
        <source>Load .ZAV File ...</source>
        <translation>Charger un fichier .ZAV ...</translation>
    </message>
    <message id="IDS_RZ_LOGFILELOCATION">
        <source>Log File Location ...</source>
        <translation>Emplacement des journaux ...</translation>
    </message>
    <message id="IDS_RZ_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Vitesse de relecture</translation>
    </message>
    <message id="IDS_RZ_SLOW">
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message id="IDS_RZ_MEDIUM">
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message id="IDS_RZ_FAST">
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message id="IDS_RZ_VIEW">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="IDS_RZ_SHOWIMUGRAPH">
        <source>Show IMU Graph</source>
        <translation>Afficher le graphique IMU</translation>
    </message>
    <message id="IDS_RZ_GRAPHTIMESCALE">
        <source>Graph Timescale (s)</source>
        <translation>Échelle de temps (s)</translation>
    </message>
    <message id="IDS_RZ_OPTIONS">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="IDS_RZ_USEIMU">
        <source>Use IMU</source>
        <translation>Utiliser l'IMU</translation>
    </message>
    <message id="IDS_RZ_SPEEDUNITS">
        <source>Speed Units</source>
        <translation>Unités de vitesse</translation>
    </message>
    <message id="IDS_RZ_UNITSINTEST">
        <source>The speed units cannot be changed while a test is under way: its bands, times and log stay in the units it started with. Stop the test (F2) or reset it (F7) first.</source>
        <translation>Les unités de vitesse ne peuvent pas être changées pendant un test : ses plages, ses temps et son journal restent dans les unités de son début. Arrêtez le test (F2) ou réinitialisez-le (F7) d&apos;abord.</translation>
    </message>
    <message id="IDS_RZ_HELP">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="IDS_RZ_MANUAL">
        <source>Manual ...</source>
        <translation>Manuel ...</translation>
    </message>
    <message id="IDS_RZ_ABOUT">
        <source>About ...</source>
        <translation>À propos ...</translation>
    </message>
    <message id="IDS_RZ_OPENMANUAL">
        <source>Open Manual</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message id="IDS_RZ_COMMNOTAVAILABLE">
        <source>Comm %1 not available</source>
        <translation>Comm %1 non disponible</translation>
    </message>
    <message id="IDS_RZ_LOADINGFILE">
        <source>Loading file</source>
        <translation>Chargement du fichier</translation>
    </message>
    <message id="IDS_RZ_REPLAYCOLUMNS">
        <source>The file has no time, velocity or satellites column, or no data section: it cannot be replayed</source>
        <translation>Le fichier n'a pas de colonne temps, vitesse ou satellites, ou pas de section de données : il ne peut pas être rejoué</translation>
    </message>
    <message id="IDS_RZ_REPLAYACCEL">
        <source>The file's header names no x_accel or y_accel column (it may be cut short): it cannot be replayed</source>
        <translation>L'en-tête du fichier ne nomme pas de colonne x_accel ou y_accel (il est peut-être tronqué) : il ne peut pas être rejoué</translation>
    </message>
    <message id="IDS_RZ_TESTLOGNAME">
        <source>Test log: %1</source>
        <translation>Journal d'essai : %1</translation>
    </message>
    <message id="IDS_RZ_REPLAYSHORTLINE">
        <source>Line %1 of the file has too few values: nothing was replayed</source>
        <translation>La ligne %1 du fichier a trop peu de valeurs : rien n'a été rejoué</translation>
    </message>
    <message id="IDS_RZ_REPLAYNOTNUMBER">
        <source>Line %1 of the file holds a value that is not a number: nothing was replayed</source>
        <translation>La ligne %1 du fichier contient une valeur qui n'est pas un nombre : rien n'a été rejoué</translation>
    </message>
    <message id="IDS_ZR_MOVETOSETLINE">
        <source>The vehicle must be moving before a test line can be set - please drive over the line and try again</source>
        <translation>Le véhicule doit rouler pour définir une ligne de test - veuillez passer sur la ligne et réessayer</translation>
    </message>
    <message id="IDS_ZR_STARTLINESET">
        <source>START LINE Set</source>
        <translation>LIGNE DE DÉPART définie</translation>
    </message>
    <message id="IDS_ZR_BATHSET">
        <source>START OF BATH Set</source>
        <translation>DÉBUT DU BAIN défini</translation>
    </message>
    <message id="IDS_ZR_ENDLINESET">
        <source>END LINE Set</source>
        <translation>LIGNE D'ARRIVÉE définie</translation>
    </message>
    <message id="IDS_ZR_WAITSTARTLINE">
        <source>Waiting to set: START LINE</source>
        <translation>En attente : LIGNE DE DÉPART</translation>
    </message>
    <message id="IDS_ZR_WAITBATH">
        <source>Waiting to set: START OF BATH</source>
        <translation>En attente : DÉBUT DU BAIN</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE">
        <source>Waiting to set: END LINE</source>
        <translation>En attente : LIGNE D'ARRIVÉE</translation>
    </message>
    <message id="IDS_ZR_LINESSET">
        <source>Test Lines Successfully Set</source>
        <translation>Lignes de test définies</translation>
    </message>
    <message id="IDS_ZR_SATSFORLINES">
        <source>Satellites needed before test lines can be set - please wait for satellite reception then try again</source>
        <translation>Satellites nécessaires avant de définir les lignes de test - attendez la réception des satellites puis réessayez</translation>
    </message>
    <message id="IDS_ZR_SATSFORRATIOS">
        <source>Satellites needed before ratios can be calibrated - please wait for satellite reception then try again</source>
        <translation>Satellites nécessaires avant d'étalonner les rapports - attendez la réception des satellites puis réessayez</translation>
    </message>
    <message id="IDS_ZR_SATSFORTEST">
        <source>Satellites needed before test starts - please wait for satellite reception then try again</source>
        <translation>Satellites nécessaires avant le début du test - attendez la réception des satellites puis réessayez</translation>
    </message>
    <message id="IDS_ZR_LINESNOTSET">
        <source>Test lines not set - please set before testing</source>
        <translation>Lignes de test non définies - veuillez les définir avant le test</translation>
    </message>
    <message id="IDS_ZR_NOTCALIBRATED">
        <source>Wheelspeed ratios not calibrated - please calibrate before testing</source>
        <translation>Rapports de vitesse de roue non étalonnés - veuillez étalonner avant le test</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVENOFILE">
        <source>Autosave enabled but no filename set - please set an autosave directory or disable autosave before testing</source>
        <translation>Sauvegarde automatique active sans nom de fichier - choisissez un fichier ou désactivez la sauvegarde automatique avant le test</translation>
    </message>
    <message id="IDS_ZR_NOAUTOSAVEFILE">
        <source>No autosave filename specified - please specify a filename before conducting tests or disable autosave feature</source>
        <translation>Aucun fichier de sauvegarde automatique - indiquez un fichier avant les tests ou désactivez la sauvegarde automatique</translation>
    </message>
    <message id="IDS_ZR_DRIVETOSTART">
        <source>Drive to: START LINE</source>
        <translation>Rouler vers : LIGNE DE DÉPART</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGTOEND">
        <source>Calibrating - Drive to: END LINE</source>
        <translation>Étalonnage - Rouler vers : LIGNE D'ARRIVÉE</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILED">
        <source>No wheel speeds were measured between the lines - calibration not done, previous calibration values still in use</source>
        <translation>Aucune vitesse de roue mesurée entre les lignes - étalonnage non fait, les valeurs précédentes restent</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONFAILEDUNSET">
        <source>No wheel speeds were measured between the lines - calibration not done, the wheel speed ratios are still not calibrated</source>
        <translation>Aucune vitesse de roue mesurée entre les lignes - étalonnage non fait, les rapports de vitesse de roue ne sont toujours pas étalonnés</translation>
    </message>
    <message id="IDS_ZR_RATIOSCALIBRATED">
        <source>Ratios Successfully Calibrated</source>
        <translation>Rapports étalonnés</translation>
    </message>
    <message id="IDS_ZR_READYFORTEST">
        <source>Ready For Test - Drive To Start Line</source>
        <translation>Prêt pour le test - rouler vers la ligne de départ</translation>
    </message>
    <message id="IDS_ZR_TESTSTARTED">
        <source>Test Started</source>
        <translation>Test commencé</translation>
    </message>
    <message id="IDS_ZR_ABORTEDSTART">
        <source>Test Aborted - Start Of Test Not Reached</source>
        <translation>Test interrompu - départ non atteint</translation>
    </message>
    <message id="IDS_ZR_ABORTEDBATH">
        <source>Test Aborted - Start of Bath Not Reached</source>
        <translation>Test interrompu - début du bain non atteint</translation>
    </message>
    <message id="IDS_ZR_MONITORING">
        <source>Monitoring Wheelslip</source>
        <translation>Surveillance du glissement</translation>
    </message>
    <message id="IDS_ZR_WAITENDLINE_TEST">
        <source>Waiting for END LINE</source>
        <translation>Attente de la LIGNE D'ARRIVÉE</translation>
    </message>
    <message id="IDS_ZR_ENDEDYES">
        <source>Test Ended - Aquaplaning Occurred</source>
        <translation>Test terminé - aquaplaning</translation>
    </message>
    <message id="IDS_ZR_ENDEDNO">
        <source>Test Ended - Aquaplaning Did Not Occur</source>
        <translation>Test terminé - pas d'aquaplaning</translation>
    </message>
    <message id="IDS_ZR_SETLINEBUTTON">
        <source>Set Line (Spacebar)</source>
        <translation>Définir la ligne (Espace)</translation>
    </message>
    <message id="IDS_ZR_CANCELBUTTON">
        <source>Cancel (Esc)</source>
        <translation>Annuler (Échap)</translation>
    </message>
    <message id="IDS_ZR_NOSERIALCOMMS">
        <source>No Serial Comms</source>
        <translation>Pas de liaison série</translation>
    </message>
    <message id="IDS_ZR_RUNABANDONED">
        <source>Run %1 Abandoned - Serial Comms Lost</source>
        <translation>Passage %1 abandonné - liaison série perdue</translation>
    </message>
    <message id="IDS_ZR_TIMESAMPLES">
        <source>Time (samples)</source>
        <translation>Temps (échantillons)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEED">
        <source>GPS Speed</source>
        <translation>Vitesse GPS</translation>
    </message>
    <message id="IDS_ZR_WHEEL1">
        <source>Wheel Speed (1)</source>
        <translation>Vitesse de roue (1)</translation>
    </message>
    <message id="IDS_ZR_WHEEL2">
        <source>Wheel Speed (2)</source>
        <translation>Vitesse de roue (2)</translation>
    </message>
    <message id="IDS_ZR_WHEEL3">
        <source>Wheel Speed (3)</source>
        <translation>Vitesse de roue (3)</translation>
    </message>
    <message id="IDS_ZR_WHEEL4">
        <source>Wheel Speed (4)</source>
        <translation>Vitesse de roue (4)</translation>
    </message>
    <message id="IDS_ZR_GPSSPEEDLABEL">
        <source>GPS Speed:</source>
        <translation>Vitesse GPS :</translation>
    </message>
    <message id="IDS_ZR_NOTSET">
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message id="IDS_ZR_FOOTNOTE">
        <source>*In runs where wheel slip threshold has not been reached, these columns show speed and distance at maximum wheel slip.</source>
        <translation>*Dans les essais où le seuil de glissement n'a pas été atteint, ces colonnes montrent la vitesse et la distance au glissement maximal.</translation>
    </message>
    <message id="IDS_ZR_SETTESTLINES">
        <source>Set Test Lines</source>
        <translation>Définir les lignes</translation>
    </message>
    <message id="IDS_ZR_CALIBRATE">
        <source>Calibrate Wheel Speeds</source>
        <translation>Étalonner les roues</translation>
    </message>
    <message id="IDS_ZR_RUNTEST">
        <source>Run Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message id="IDS_ZR_CANCELTEST">
        <source>Cancel Test</source>
        <translation>Annuler le test</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTS">
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message id="IDS_ZR_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message id="IDS_ZR_CLEARGRAPH">
        <source>Clear Graph</source>
        <translation>Effacer le graphique</translation>
    </message>
    <message id="IDS_ZR_UNITS">
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message id="IDS_ZR_DISTANCE">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="IDS_ZR_METRES">
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message id="IDS_ZR_FEET">
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDMENU">
        <source>Wheel Slip Threshold</source>
        <translation>Seuil de glissement</translation>
    </message>
    <message id="IDS_ZR_THRESHOLDITEM">
        <source>Wheel Slip Threshold (%)</source>
        <translation>Seuil de glissement (%)</translation>
    </message>
    <message id="IDS_ZR_BADTHRESHOLD">
        <source>The wheel slip threshold must be a whole number from 1 to 99 (%) - &quot;%1&quot; was not taken</source>
        <translation>Le seuil de glissement des roues doit être un nombre entier de 1 à 99 (%) - « %1 » n'a pas été pris en compte</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVERESULTS">
        <source>Autosave Results</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message id="IDS_ZR_AUTOSAVE">
        <source>Autosave</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message id="IDS_ZR_SETAUTOSAVEFILE">
        <source>Set Autosave File</source>
        <translation>Fichier de sauvegarde automatique</translation>
    </message>
    <message id="IDS_ZR_AUTORETEST">
        <source>Auto Retest</source>
        <translation>Nouveau test automatique</translation>
    </message>
    <message id="IDS_ZR_WHEELDRIVE">
        <source>2 / 4 Wheel Drive</source>
        <translation>Traction 2 / 4 roues</translation>
    </message>
    <message id="IDS_ZR_2WD">
        <source>2 Wheel Drive</source>
        <translation>2 roues motrices</translation>
    </message>
    <message id="IDS_ZR_4WD">
        <source>4 Wheel Drive</source>
        <translation>4 roues motrices</translation>
    </message>
    <message id="IDS_ZR_MANUAL">
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message id="IDS_ZR_ABOUT">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="IDS_ZR_CALIBRATINGRATIO">
        <source>Calibrating Ratio</source>
        <translation>Étalonnage du rapport</translation>
    </message>
    <message id="IDS_ZR_LINESCANCELLED">
        <source>Setting of test lines cancelled.

If any test lines were set by accident, please set them again.</source>
        <translation>Définition des lignes annulée.

Si une ligne a été définie par erreur, veuillez les définir à nouveau.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLED">
        <source>Calibration cancelled.

Previous calibration values still in use.</source>
        <translation>Étalonnage annulé.

Les valeurs précédentes restent en usage.</translation>
    </message>
    <message id="IDS_ZR_CALIBRATIONCANCELLEDUNSET">
        <source>Calibration cancelled.

The wheel speed ratios are still not calibrated.</source>
        <translation>Étalonnage annulé.

Les rapports de vitesse de roue ne sont toujours pas étalonnés.</translation>
    </message>
    <message id="IDS_ZR_READY">
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message id="IDS_ZR_LOWSATS">
        <source>Low Sats</source>
        <translation>Peu de satellites</translation>
    </message>
    <message id="IDS_ZR_SAVERESULTSFILE">
        <source>Save Results File</source>
        <translation>Enregistrer le fichier de résultats</translation>
    </message>
    <message id="IDS_ZR_SELECTAUTOSAVE">
        <source>Select Autosave Results File</source>
        <translation>Choisir le fichier de sauvegarde automatique</translation>
    </message>
    <message id="IDS_ZR_CONFIGDAMAGED">
        <source>The settings file %1 cannot be read (line %2); it is left as it is and the program goes on with its current settings</source>
        <translation>Le fichier de réglages %1 est illisible (ligne %2) ; il est laissé tel quel et le programme garde ses réglages actuels</translation>
    </message>
    <message id="IDS_ZR_ENTRANCESPEED">
        <source>Entrance Speed</source>
        <translation>Vitesse d'entrée</translation>
    </message>
    <message id="IDS_ZR_WHEELSLIP">
        <source>Wheel Slip</source>
        <translation>Glissement</translation>
    </message>
    <message id="IDS_ZR_APSPEED">
        <source>Zoreredar Speed*</source>
        <translation>Vitesse Zoreredar*</translation>
    </message>
    <message id="IDS_ZR_APDISTANCE">
        <source>Zoreredar Distance*</source>
        <translation>Distance Zoreredar*</translation>
    </message>
    <message id="IDS_ZR_APOCCURED">
        <source>Aquaplaning Occured</source>
        <translation>Aquaplaning</translation>
    </message>
    <message id="IDS_ZR_VELOCITY">
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEEDLABEL">
        <source>Wheel Speed:</source>
        <translation>Vitesse de roue :</translation>
    </message>
    <message id="IDS_ZR_RATIOLABEL">
        <source>Ratio:</source>
        <translation>Rapport :</translation>
    </message>
    <message id="IDS_ZR_WHEELSPEED">
        <source>Wheel Speed</source>
        <translation>Vitesse de roue</translation>
    </message>
    <message id="IDS_LW_CHART">
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message id="IDS_LW_AXIS">
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message id="IDS_LW_SERIES">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="IDS_LW_LINEWIDTH">
        <source>Line width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message id="IDS_GCIRCLE">
        <source>G-circle</source>
        <translation>Cercle G</translation>
    </message>
    <message id="IDS_CLOSEGCIRCLE">
        <source>Close G-circle</source>
        <translation>Fermer le cercle G</translation>
    </message>
    <message id="IDS_NOZAVOCONNECTED">
        <source>No ZAVO connected</source>
        <translation>Aucun ZAVO connecté</translation>
    </message>
    <message id="IDS_NOCOMMS_TDLBOX">
        <source>No Tindrel connected</source>
        <translation>Aucun Tindrel connecté</translation>
    </message>
    <message id="IDS_AVERAGEIS">
        <source>Average heading</source>
        <translation>Cap moyen</translation>
    </message>
    <message id="IDS_ENTERAVERAGE">
        <source>Enter average heading of straight ahead</source>
        <translation>Entrez le cap moyen de la ligne droite</translation>
    </message>
    <message id="IDS_STOPAUTO">
        <source>Press brake trigger to stop sampling</source>
        <translation>Appuyez sur le déclencheur de frein pour arrêter l'échantillonnage</translation>
    </message>
    <message id="IDS_STARTAUTO">
        <source>Press brake trigger to start sampling</source>
        <translation>Appuyez sur le déclencheur de frein pour démarrer l'échantillonnage</translation>
    </message>
    <message id="IDS_AUTOSAMPLE">
        <source>Auto sample</source>
        <translation>Échantillonnage auto</translation>
    </message>
    <message id="IDS_CLEARAVERAGE">
        <source>Clear Average Heading</source>
        <translation>Effacer le cap moyen</translation>
    </message>
    <message id="IDS_DL_CAPTION">
        <source>Disk Logging</source>
        <translation>Enregistrement sur disque</translation>
    </message>
    <message id="IDS_DL_FILENAME">
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message id="IDS_SIZE">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="IDS_LOCATION">
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message id="IDS_DL_START">
        <source>Start F2</source>
        <translation>Démarrer F2</translation>
    </message>
    <message id="IDS_DL_STOP">
        <source>Stop F3</source>
        <translation>Arrêter F3</translation>
    </message>
    <message id="IDS_DL_GRAPH">
        <source>Graph Last File F5</source>
        <translation>Graphique du dernier fichier F5</translation>
    </message>
    <message id="IDS_DL_NEWFILE">
        <source>New File F7</source>
        <translation>Nouveau fichier F7</translation>
    </message>
    <message id="IDS_DL_FILTER">
        <source>Filter &amp;&amp;
Rescan F8</source>
        <translation>Filtrer &amp;&amp;
Réanalyser F8</translation>
    </message>
    <message id="IDS_DL_AUTOFILTER">
        <source>Auto Filter and scan</source>
        <translation>Filtrage et analyse automatiques</translation>
    </message>
    <message id="IDS_DL_LOGCONTINUOUS">
        <source>Log Continuously</source>
        <translation>Enregistrer en continu</translation>
    </message>
    <message id="IDS_DL_ENABLEVOICE">
        <source>Enable Voice Tagging</source>
        <translation>Activer les repères vocaux</translation>
    </message>
    <message id="IDS_DL_VOICETAGGING">
        <source>Voice Tagging</source>
        <translation>Repères vocaux</translation>
    </message>
    <message id="IDS_DL_RECORD">
        <source>Record F12</source>
        <translation>Enregistrer F12</translation>
    </message>
    <message id="IDS_DL_STOPRECORD">
        <source>Stop F12</source>
        <translation>Arrêter F12</translation>
    </message>
    <message id="IDS_DL_WAITINGCOMMS">
        <source>Waiting for comms</source>
        <translation>En attente de communication</translation>
    </message>
    <message id="IDS_DL_STOPPED">
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message id="IDS_LOGGING">
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="IDS_WAITINGMOVE">
        <source>Waiting for movement</source>
        <translation>En attente de mouvement</translation>
    </message>
    <message id="IDS_CANTCREATEDIR">
        <source>Unable to create directory</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message id="IDS_BYTES">
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message id="IDS_CANTAPPEND">
        <source>Unable to append to file</source>
        <translation>Impossible d'ajouter au fichier</translation>
    </message>
    <message id="IDS_CLOSEWARNING">
        <source>Closing PC file manager will disable the logging of serial comms
Are you sure you want to close PC file manager?</source>
        <translation>La fermeture du gestionnaire de fichiers PC désactivera l'enregistrement des données série
Voulez-vous vraiment fermer le gestionnaire de fichiers PC ?</translation>
    </message>
    <message id="IDS_CONFIRMATION">
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message id="IDS_INVALIDNAME">
        <source>is not a valid filename</source>
        <translation>n'est pas un nom de fichier valide</translation>
    </message>
    <message id="IDS_NAMESET">
        <source>Filename set</source>
        <translation>Nom de fichier défini</translation>
    </message>
    <message id="IDS_DL_ENTERNAME">
        <source>Enter new file name</source>
        <translation>Entrez le nouveau nom de fichier</translation>
    </message>
    <message id="IDS_FILEEXTAUTOMATIC">
        <source>File extension will be added automatically</source>
        <translation>L'extension sera ajoutée automatiquement</translation>
    </message>
    <message id="IDS_DL_WRITEFAILED">
        <source>Logging stopped; the lines written so far are kept. Unable to write to</source>
        <translation>Enregistrement arrêté ; les lignes déjà écrites sont conservées. Impossible d'écrire dans</translation>
    </message>
    <message id="IDS_DL_VOICEFAILED">
        <source>Unable to record the voice tag</source>
        <translation>Impossible d'enregistrer le repère vocal</translation>
    </message>
    <message id="IDS_DL_FILTERFAILED">
        <source>The file could not be filtered</source>
        <translation>Le fichier n'a pas pu être filtré</translation>
    </message>
    <message id="IDS_DL_NOTHINGLOGGED">
        <source>Nothing has been logged yet: there is no file to graph.</source>
        <translation>Rien n'a encore été enregistré : il n'y a aucun fichier à afficher en graphique.</translation>
    </message>
    <message id="IDS_KS_CUSTOMTEST">
        <source>Custom Test</source>
        <translation>Test personnalisé</translation>
    </message>
    <message id="IDS_KS_STARTSPEED">
        <source>Start speed</source>
        <translation>Vitesse de départ</translation>
    </message>
    <message id="IDS_KS_ENDSPEED">
        <source>End speed</source>
        <translation>Vitesse de fin</translation>
    </message>
    <message id="IDS_KS_ENDDISTANCE">
        <source>End distance</source>
        <translation>Distance de fin</translation>
    </message>
    <message id="IDS_KS_USEENDSPEED">
        <source>Use end speed</source>
        <translation>Utiliser la vitesse de fin</translation>
    </message>
    <message id="IDS_KS_USEENDDISTANCE">
        <source>Use end distance</source>
        <translation>Utiliser la distance de fin</translation>
    </message>
    <message id="IDS_KS_SCAN">
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message id="IDS_VMAX">
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message id="IDS_QTRMILE">
        <source>Qtr. mile</source>
        <translation>1/4 de mile</translation>
    </message>
    <message id="IDS_CUSTOM">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="IDS_STARTINVALID">
        <source>Start speed is not a valid number</source>
        <translation>La vitesse de départ n'est pas un nombre valide</translation>
    </message>
    <message id="IDS_ENDINVALID">
        <source>End speed is not a valid number</source>
        <translation>La vitesse de fin n'est pas un nombre valide</translation>
    </message>
    <message id="IDS_DISTINVALID">
        <source>End distance is not a valid number</source>
        <translation>La distance de fin n'est pas un nombre valide</translation>
    </message>
    <message id="IDS_STARTMUSTBEGREATER">
        <source>Start speed must be greater than end speed</source>
        <translation>La vitesse de départ doit être supérieure à la vitesse de fin</translation>
    </message>
    <message id="IDS_DISTANCEZERO">
        <source>Distance must be greater than zero</source>
        <translation>La distance doit être supérieure à zéro</translation>
    </message>
    <message id="IDS_STARTMUSTBELESS">
        <source>Start speed must be less than end speed</source>
        <translation>La vitesse de départ doit être inférieure à la vitesse de fin</translation>
    </message>
    <message id="IDS_VALUEERROR">
        <source>Invalid data entered for Value parameter in M</source>
        <translation>Donnée invalide saisie pour le paramètre Valeur de M</translation>
    </message>
    <message id="IDS_REPORTGENERATORSETTINGS">
        <source>Report Generator Settings</source>
        <translation>Paramètres du générateur de rapports</translation>
    </message>
    <message id="IDS_STARTOFTEST">
        <source>Start of Test</source>
        <translation>Début du test</translation>
    </message>
    <message id="IDS_ENDOFTEST">
        <source>End of Test</source>
        <translation>Fin du test</translation>
    </message>
    <message id="IDS_TESTLINE">
        <source>Test Line</source>
        <translation>Ligne de test</translation>
    </message>
    <message id="IDS_COLUMNAVERAGE">
        <source>Column Average</source>
        <translation>Moyenne de la colonne</translation>
    </message>
    <message id="IDS_COLUMN">
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message id="IDS_NAME_LABEL">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="IDS_SMOOTH_LEVEL_WARNING">
        <source>Please enter a smooth level of 1 or more</source>
        <translation>Veuillez saisir un niveau de lissage de 1 ou plus</translation>
    </message>
    <message id="IDS_RADIUS_WARNING">
        <source>Please enter a maximum radius above 0</source>
        <translation>Veuillez saisir un rayon maximal supérieur à 0</translation>
    </message>
    <message id="IDS_ENTERMAXRADIUS">
        <source>Enter maximum radius</source>
        <translation>Saisir le rayon maximal</translation>
    </message>
    <message id="IDS_ENTERSMOOTHLEVEL">
        <source>Enter GPS heading smooth level</source>
        <translation>Saisir le niveau de lissage du cap GPS</translation>
    </message>
    <message id="IDS_NOTEPAD">
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARAY">
        <source>Tindrel Summary</source>
        <translation>Résumé Tindrel</translation>
    </message>
    <message id="IDS_ZAVO_SUMMARY">
        <source>ZAVO Summary</source>
        <translation>Résumé ZAVO</translation>
    </message>
    <message id="IDS_TDLBOXSETTINGS">
        <source>Tindrel Settings</source>
        <translation>Paramètres Tindrel</translation>
    </message>
    <message id="IDS_UNDQMODULES">
        <source>UNDQ Modules</source>
        <translation>Modules UNDQ</translation>
    </message>
    <message id="IDS_EMAIL">
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message id="IDS_CLOSESUMMARY">
        <source>Close Summary</source>
        <translation>Fermer le résumé</translation>
    </message>
    <message id="IDS_EXPANDSECTION">
        <source>Click on section heading to expand</source>
        <translation>Cliquez sur le titre d'une section pour la développer</translation>
    </message>
    <message id="IDS_VERSION">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="IDS_REVISION">
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message id="IDS_HARDWARE_REVISION">
        <source>Hardware Revision</source>
        <translation>Révision matérielle</translation>
    </message>
    <message id="IDS_LOGRATE">
        <source>Log Rate</source>
        <translation>Fréquence d'enregistrement</translation>
    </message>
    <message id="IDS_LOGCONDITIONS">
        <source>Log Conditions</source>
        <translation>Conditions d'enregistrement</translation>
    </message>
    <message id="IDS_LOGCONTINUOUS">
        <source>Log continuously</source>
        <translation>Enregistrement continu</translation>
    </message>
    <message id="IDS_LOGADVANCED">
        <source>Advanced log options</source>
        <translation>Options d'enregistrement avancées</translation>
    </message>
    <message id="IDS_LOGWHENMOVING">
        <source>Log only when moving</source>
        <translation>Enregistrer uniquement en mouvement</translation>
    </message>
    <message id="IDS_MEMFREE">
        <source>Memory Free</source>
        <translation>Mémoire libre</translation>
    </message>
    <message id="IDS_GPSVERSION">
        <source>GPS Version</source>
        <translation>Version GPS</translation>
    </message>
    <message id="IDS_GPSOPTIMISATION">
        <source>GPS Optimisation</source>
        <translation>Optimisation GPS</translation>
    </message>
    <message id="IDS_LOWDYNAMICS">
        <source>Low Dynamics</source>
        <translation>Faible dynamique</translation>
    </message>
    <message id="IDS_HIGHDYNAMICS">
        <source>High Dynamics</source>
        <translation>Haute dynamique</translation>
    </message>
    <message id="IDS_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_SERIALOUTPUT">
        <source>Serial Output</source>
        <translation>Sortie série</translation>
    </message>
    <message id="IDS_NONEFOUND">
        <source>None Found</source>
        <translation>Aucun trouvé</translation>
    </message>
    <message id="IDS_ARRANGEHINT">
        <source>Click and drag any of the windows to a desired position within the available screen area, shown with a black background</source>
        <translation>Cliquez sur une fenêtre et faites-la glisser à la position voulue dans la zone d'écran disponible, affichée sur fond noir</translation>
    </message>
    <message id="IDS_WAYLANDPLACES">
        <source>The window system places the windows itself: they cannot be arranged here.</source>
        <translation>Le système de fenêtrage place lui-même les fenêtres : elles ne peuvent pas être disposées ici.</translation>
    </message>
    <message id="IDS_LOADINGARRANGEWINDOWS">
        <source>Calculating window positions</source>
        <translation>Calcul des positions des fenêtres</translation>
    </message>
    <message id="IDS_SETSECTORSTART">
        <source>Set Sector Start (1-6)</source>
        <translation>Définir le début du secteur (1-6)</translation>
    </message>
    <message id="IDS_SETSECTOREND">
        <source>Set Sector End (Shift + 1-6)</source>
        <translation>Définir la fin du secteur (Maj + 1-6)</translation>
    </message>
    <message id="IDS_CLEARSECTORSITEM">
        <source>Clear All (Shift + C)</source>
        <translation>Tout effacer (Maj + C)</translation>
    </message>
    <message id="IDS_DRIFTMODE">
        <source>Drift Mode</source>
        <translation>Mode drift</translation>
    </message>
    <message id="IDS_ACCUMULATIVESPLIT">
        <source>Split Line</source>
        <translation>Ligne intermédiaire</translation>
    </message>
    <message id="IDS_REPLAY">
        <source>Replay</source>
        <translation>Relecture</translation>
    </message>
    <message id="IDS_CLEARRESULTS">
        <source>Clear Results</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message id="IDS_EXPORTRESULTS">
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message id="IDS_ACCEL">
        <source>Accel results</source>
        <translation>Résultats d'accélération</translation>
    </message>
    <message id="IDS_DECEL">
        <source>Decel results</source>
        <translation>Résultats de freinage</translation>
    </message>
    <message id="IDS_SETSECTORS">
        <source>Please set a sector start/end point</source>
        <translation>Veuillez définir un point de début/fin de secteur</translation>
    </message>
    <message id="IDS_PEAKANGLE">
        <source>Peak Drift</source>
        <translation>Dérive maximale</translation>
    </message>
    <message id="IDS_AVGG">
        <source>Average G</source>
        <translation>G moyen</translation>
    </message>
    <message id="IDS_AVGSPEED">
        <source>Average Speed</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message id="IDS_SCORE">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="IDS_STOPREPLAY">
        <source>Stop Replay</source>
        <translation>Arrêter la relecture</translation>
    </message>
    <message id="IDS_SETSECTORSTARTINFO">
        <source>To set sector start point, position cursor on main graph and press sector number key</source>
        <translation>Pour définir le début d'un secteur, placez le curseur sur le graphique principal et appuyez sur la touche du numéro de secteur</translation>
    </message>
    <message id="IDS_SETSECTORENDINFO">
        <source>To set sector end point, position cursor on main graph and press shift + sector number key</source>
        <translation>Pour définir la fin d'un secteur, placez le curseur sur le graphique principal et appuyez sur Maj + la touche du numéro de secteur</translation>
    </message>
    <message id="IDS_CLEARSECTORS">
        <source>Clear all sector information?</source>
        <translation>Effacer toutes les informations de secteur ?</translation>
    </message>
    <message id="IDS_SECTORSCLEARED">
        <source>Sector information has been cleared</source>
        <translation>Les informations de secteur ont été effacées</translation>
    </message>
    <message id="IDS_NOSTARTSET">
        <source>No Start/finish line set.</source>
        <translation>Aucune ligne de départ/arrivée définie.</translation>
    </message>
    <message id="IDS_SETSTARTORLOADFILE">
        <source>Either move the cursor in the graph window to the desired point and press the spacebar, or load in a split file.</source>
        <translation>Placez le curseur de la fenêtre graphique au point voulu et appuyez sur la barre d'espace, ou chargez un fichier de temps intermédiaires.</translation>
    </message>
    <message id="IDS_DRIFTGCAPTION">
        <source>Drift G</source>
        <translation>Drift G</translation>
    </message>
    <message id="IDS_DRIFTMETERCAPTION">
        <source>Drift Meter</source>
        <translation>Indicateur de dérive</translation>
    </message>
    <message id="IDS_DRIFTRESULTSCAPTION">
        <source>Drift Results</source>
        <translation>Résultats de dérive</translation>
    </message>
    <message id="IDS_DRIFTANGLECAPTION">
        <source>Drift Angle °</source>
        <translation>Angle de dérive °</translation>
    </message>
    <message id="IDS_TERM_CONNECT">
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message id="IDS_TERM_DISCONNECT">
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message id="IDS_TERM_CLEARSCREEN">
        <source>Clear Screen</source>
        <translation>Effacer l'écran</translation>
    </message>
    <message id="IDS_TERM_LOG">
        <source>Log serial data</source>
        <translation>Enregistrer les données série</translation>
    </message>
    <message id="IDS_TERM_STOPLOG">
        <source>Stop logging</source>
        <translation>Arrêter l'enregistrement</translation>
    </message>
    <message id="IDS_TERM_ASCIICHART">
        <source>Ascii Chart</source>
        <translation>Table ASCII</translation>
    </message>
    <message id="IDS_TERM_CLOSE">
        <source>Close Terminal</source>
        <translation>Fermer le terminal</translation>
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
        <translation>Aucun</translation>
    </message>
    <message id="IDS_TERM_DEC">
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message id="IDS_TERM_BINARY">
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message id="IDS_TERM_TOTALCHARS">
        <source>Total Chars Received :</source>
        <translation>Total caractères reçus :</translation>
    </message>
    <message id="IDS_TERM_COUNTER">
        <source>Counter :</source>
        <translation>Compteur :</translation>
    </message>
    <message id="IDS_TERM_RESETCOUNTERS">
        <source>Reset Counters</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message id="IDS_TERM_ENABLECOUNTERS">
        <source>Enable Counters</source>
        <translation>Activer les compteurs</translation>
    </message>
    <message id="IDS_TERM_SEND">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="IDS_TERM_ADDTOLIST">
        <source>Add to List</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message id="IDS_TERM_LINEEND_NONE">
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message id="IDS_TERM_PERIODIC">
        <source>Send periodically</source>
        <translation>Envoyer périodiquement</translation>
    </message>
    <message id="IDS_TERM_REPEATEDLY">
        <source>Send Repeatedly</source>
        <translation>Envoyer plusieurs fois</translation>
    </message>
    <message id="IDS_TERM_TRANSMITDELAY">
        <source>Transmit Delay - </source>
        <translation>Délai d'envoi - </translation>
    </message>
    <message id="IDS_TERM_TXERROR">
        <source>Error in text to transmit</source>
        <translation>Erreur dans le texte à envoyer</translation>
    </message>
    <message id="IDS_TERM_OUTPUTSTILLOFF">
        <source>The logger's serial data is still switched off, so no live data can arrive. Open the Terminal and send &quot;serial data ON&quot;, or switch the logger off and on again.</source>
        <translation>Les données série de l'enregistreur sont toujours désactivées : aucune donnée en direct ne peut arriver. Ouvrez le Terminal et envoyez « serial data ON », ou éteignez puis rallumez l'enregistreur.</translation>
    </message>
    <message id="IDS_TERM_LISTTOOLONG">
        <source>The transmit list file %1 holds more than the list takes (%2 entries, %3 MB): the lines beyond were not loaded.</source>
        <translation>Le fichier de la liste d&apos;envoi %1 contient plus que la liste n&apos;en accepte (%2 entrées, %3 Mo) : les lignes au-delà n&apos;ont pas été chargées.</translation>
    </message>
    <message id="IDS_TERM_TEXTFILTER">
        <source>Text Document</source>
        <translation>Document texte</translation>
    </message>
    <message id="IDS_TERM_OVERWRITE">
        <source>Do you wish to overwrite it ?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message id="IDS_TERM_LOGFAILED">
        <source>The terminal log could not be written and has been stopped:</source>
        <translation>Le journal du terminal n'a pas pu être écrit et a été arrêté :</translation>
    </message>
    <message id="IDS_BAUDRATE">
        <source>Baud Rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message id="IDS_FORMATCF">
        <source>Format Compact Flash</source>
        <translation>Formater la Compact Flash</translation>
    </message>
    <message id="IDS_FORMATMMC">
        <source>Format MMC</source>
        <translation>Formater la MMC</translation>
    </message>
    <message id="IDS_KS_CAPTION">
        <source>Format Disk</source>
        <translation>Formater le disque</translation>
    </message>
    <message id="IDS_KS_LABEL1">
        <source>Select Compact Flash drive from list</source>
        <translation>Choisissez le lecteur Compact Flash dans la liste</translation>
    </message>
    <message id="IDS_KS_NOCARD">
        <source>No removable card was found. Put the card in its reader and open this window again.</source>
        <translation>Aucune carte amovible n'a été trouvée. Insérez la carte dans son lecteur et rouvrez cette fenêtre.</translation>
    </message>
    <message id="IDS_FORMATTING">
        <source>Formatting please wait...</source>
        <translation>Formatage, veuillez patienter...</translation>
    </message>
    <message id="IDS_BPS">
        <source>bytes per sector</source>
        <translation>octets par secteur</translation>
    </message>
    <message id="IDS_NODISK">
        <source>No Disk</source>
        <translation>Pas de disque</translation>
    </message>
    <message id="IDS_FORMATSURE">
        <source>Format %1: Are you sure?</source>
        <translation>Formater %1 : êtes-vous sûr ?</translation>
    </message>
    <message id="IDS_DISKSIZEFAILED">
        <source>Unable to read disk size.  Format failed</source>
        <translation>Impossible de lire la taille du disque.  Échec du formatage</translation>
    </message>
    <message id="IDS_FORMATCOMPLETE">
        <source>Format Complete</source>
        <translation>Formatage terminé</translation>
    </message>
    <message id="IDS_FORMATFAILED">
        <source>Format Failed</source>
        <translation>Échec du formatage</translation>
    </message>
    <message id="IDS_FORMATAGAIN">
        <source>The card must be formatted again before a logger can use it.</source>
        <translation>La carte doit être formatée à nouveau avant qu'un enregistreur puisse l'utiliser.</translation>
    </message>
    <message id="IDS_FORMATCANCELLED">
        <source>Format cancelled.</source>
        <translation>Formatage annulé.</translation>
    </message>
    <message id="IDS_FORMATSTOPPING">
        <source>Stopping after the current attempt...</source>
        <translation>Arrêt après l'essai en cours...</translation>
    </message>
    <message id="IDS_NOMKFS">
        <source>The program mkfs.fat was not found. Install the package dosfstools to format cards.</source>
        <translation>Le programme mkfs.fat est introuvable. Installez le paquet dosfstools pour formater les cartes.</translation>
    </message>
    <message id="IDS_NORIGHTS">
        <source>You may not write to %1 and pkexec is not installed. Install pkexec (package pkexec) or ask your administrator for write access to the card.</source>
        <translation>Vous ne pouvez pas écrire sur %1 et pkexec n'est pas installé. Installez pkexec (paquet pkexec) ou demandez à votre administrateur l'accès en écriture à la carte.</translation>
    </message>
    <message id="IDS_NOTAUTHORISED">
        <source>Formatting %1 was not authorised.</source>
        <translation>Le formatage de %1 n'a pas été autorisé.</translation>
    </message>
    <message id="IDS_CARDBUSY">
        <source>The card is in use at %1 and could not be unmounted. Close the programs and windows that use it, then try again.</source>
        <translation>La carte est utilisée sur %1 et n'a pas pu être démontée. Fermez les programmes et fenêtres qui l'utilisent, puis réessayez.</translation>
    </message>
    <message id="IDS_UNMOUNTFAILED">
        <source>The card could not be unmounted: %1</source>
        <translation>La carte n'a pas pu être démontée : %1</translation>
    </message>
    <message id="IDS_CARDLISTFAILED">
        <source>The list of drives could not be read (lsblk).</source>
        <translation>La liste des lecteurs n'a pas pu être lue (lsblk).</translation>
    </message>
    <message id="IDS_CIRCUITTRACK">
        <source>Circuit Track</source>
        <translation>Tracé du circuit</translation>
    </message>
    <message id="IDS_BACKGROUNDIMAGE">
        <source>Background Image</source>
        <translation>Image de fond</translation>
    </message>
    <message id="IDS_BITMAPFILES">
        <source>Bitmap pictures</source>
        <translation>Images bitmap</translation>
    </message>
    <message id="IDS_GATEFEWPOSITIONS">
        <source>Not enough positions yet to set a gate. Drive on and try again.</source>
        <translation>Pas encore assez de positions pour placer une porte. Continuez à rouler et réessayez.</translation>
    </message>
    <message id="IDS_GATENOTMOVING">
        <source>The vehicle is not moving: a gate takes its direction from the last ten positions.</source>
        <translation>Le véhicule ne roule pas : une porte prend sa direction des dix dernières positions.</translation>
    </message>
    <message id="IDS_LAP">
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message id="IDS_LASTSECTOR">
        <source>Last Sector</source>
        <translation>Dernier secteur</translation>
    </message>
    <message id="IDS_LAPCUT">
        <source>Cut</source>
        <translation>Interrompu</translation>
    </message>
    <message id="IDS_LAPUNFINISHED">
        <source>Unfinished</source>
        <translation>Inachevé</translation>
    </message>
    <message id="IDS_SPLITTIMES">
        <source>Split Times</source>
        <translation>Temps intermédiaires</translation>
    </message>
    <message id="IDS_REPLAYFILE">
        <source>Replay File</source>
        <translation>Rejouer le fichier</translation>
    </message>
    <message id="IDS_REPLAYINGFILE">
        <source>Replaying file</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message id="IDS_RESETDATA">
        <source>Reset Data</source>
        <translation>Réinitialiser les données</translation>
    </message>
    <message id="IDS_REPLAYSPEED">
        <source>Replay Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="IDS_QUICKSCAN">
        <source>Quick Scan</source>
        <translation>Analyse rapide</translation>
    </message>
    <message id="IDS_SCREENUPDATEDELAY">
        <source>Screen Update Delay</source>
        <translation>Fréquence de rafraîchissement</translation>
    </message>
    <message id="IDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Temps intermédiaire depuis départ / arrivée</translation>
    </message>
    <message id="IDS_OVERLAY">
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message id="IDS_LINETHICKNESS">
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message id="IDS_MANUALSCALE">
        <source>Manual Scale</source>
        <translation>Échelle manuelle</translation>
    </message>
    <message id="IDS_AUTOCENTRE">
        <source>Auto Centre</source>
        <translation>Centrage automatique</translation>
    </message>
    <message id="IDS_SHOWDIRECTION">
        <source>Show Direction</source>
        <translation>Afficher la direction</translation>
    </message>
    <message id="IDS_SAVELAPTIMES">
        <source>Save Lap Times</source>
        <translation>Enregistrer les temps au tour</translation>
    </message>
    <message id="IDS_LAPTIMES">
        <source>Lap Times</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="IDS_EXPORTCIRCUITTRACK">
        <source>Export Circuit Track</source>
        <translation>Exporter le tracé du circuit</translation>
    </message>
    <message id="IDS_CLOSEREALTIMEPLOT">
        <source>Close Real Time Plot</source>
        <translation>Fermer le tracé en temps réel</translation>
    </message>
    <message id="IDS_NOBASEPOINT">
        <source>Base point has not been calculated</source>
        <translation>Le point de base n'a pas été calculé</translation>
    </message>
    <message id="IDS_WAITFORCOMMS">
        <source>Please wait for comms to establish</source>
        <translation>Veuillez attendre l'établissement de la communication</translation>
    </message>
    <message id="IDS_LAPCSVFILTER">
        <source>commas separated values</source>
        <translation>valeurs séparées par des virgules</translation>
    </message>
    <message id="IDS_TEXTFILTER">
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message id="IDS_SAVE_IMUKFSTATUS">
        <source>RMS Position Error</source>
        <translation>Erreur de position RMS</translation>
    </message>
    <message id="IDS_GETGPSSPEED">
        <source>Request GPS Speed</source>
        <translation>Demande de la cadence GPS</translation>
    </message>
    <message id="IDS_SETLOGSPEED">
        <source>Set CF Log Speed</source>
        <translation>Réglage de la cadence d'enregistrement CF</translation>
    </message>
    <message id="IDS_CF_LOG_SPEEDFAIL">
        <source>An error occurred whilst setting CF log rate</source>
        <translation>Erreur lors du réglage de la cadence d'enregistrement CF</translation>
    </message>
    <message id="IDS_GETLOGSPEED">
        <source>Request CF Log Speed</source>
        <translation>Demande de la cadence d'enregistrement CF</translation>
    </message>
    <message id="IDS_SETSTOPDELAY">
        <source>Set Stop Log Delay</source>
        <translation>Réglage du délai d'arrêt d'enregistrement</translation>
    </message>
    <message id="IDS_STOPDELAYFAIL">
        <source>An error occurred whilst setting stop log delay</source>
        <translation>Erreur lors du réglage du délai d'arrêt d'enregistrement</translation>
    </message>
    <message id="IDS_GETSTOPDELAY">
        <source>Request Stop Log Delay</source>
        <translation>Demande du délai d'arrêt d'enregistrement</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE">
        <source>Setting CAN mode</source>
        <translation>Réglage du mode CAN</translation>
    </message>
    <message id="IDS_ZVL_CANMSG_FAIL">
        <source>An error occurred whilst setting Corvantis CAN messages</source>
        <translation>Erreur lors du réglage des messages CAN Corvantis</translation>
    </message>
    <message id="IDS_SET_CORVANTISMODE_FAIL">
        <source>An error occurred whilst setting CAN us mode</source>
        <translation>Erreur lors du réglage du mode du bus CAN</translation>
    </message>
    <message id="IDS_GET_CORVANTISMODE">
        <source>Reading CAN mode</source>
        <translation>Lecture du mode CAN</translation>
    </message>
    <message id="IDS_SET_CANTXID">
        <source>Setting Corvantis CAN Tx Identifiers</source>
        <translation>Réglage des identifiants CAN Tx Corvantis</translation>
    </message>
    <message id="IDS_GET_CANTXID">
        <source>Reading Corvantis CAN Tx Identifiers</source>
        <translation>Lecture des identifiants CAN Tx Corvantis</translation>
    </message>
    <message id="IDS_SET_TDLCANTXID">
        <source>Setting UNDQ CAN Tx Identifiers</source>
        <translation>Réglage des identifiants CAN Tx UNDQ</translation>
    </message>
    <message id="IDS_GET_TDLCANTXID">
        <source>Reading UNDQ CAN Tx Identifiers</source>
        <translation>Lecture des identifiants CAN Tx UNDQ</translation>
    </message>
    <message id="IDS_CANTXID_FAIL">
        <source>An error occurred whilst downloading Corvantis CAN Tx Identifiers</source>
        <translation>Erreur lors de l'envoi des identifiants CAN Tx Corvantis</translation>
    </message>
    <message id="IDS_TDLCANTXID_FAIL">
        <source>An error occurred whilst downloading UNDQ CAN Tx Identifiers</source>
        <translation>Erreur lors de l'envoi des identifiants CAN Tx UNDQ</translation>
    </message>
    <message id="IDS_SET_CANBAUD">
        <source>Set CAN Baud Rate</source>
        <translation>Réglage du débit CAN</translation>
    </message>
    <message id="IDS_GET_CANBAUD">
        <source>Read CAN Baud Rate</source>
        <translation>Lecture du débit CAN</translation>
    </message>
    <message id="IDS_SET_CANBAUD_FAIL">
        <source>An error occurred whilst setting the CAN baud rate</source>
        <translation>Erreur lors du réglage du débit CAN</translation>
    </message>
    <message id="IDS_BUSSWITCHFAIL">
        <source>Failed to switch Corvantis Bus</source>
        <translation>Échec de la commutation du bus Corvantis</translation>
    </message>
    <message id="IDS_TDLBUSSWITCHFAIL">
        <source>Failed to switch UNDQ Bus</source>
        <translation>Échec de la commutation du bus UNDQ</translation>
    </message>
    <message id="IDS_SETLOGOPTIONS">
        <source>Set Log Options</source>
        <translation>Réglage des options d'enregistrement</translation>
    </message>
    <message id="IDS_LOGOPTIONFAIL">
        <source>An error occurred whilst updating log options</source>
        <translation>Erreur lors de la mise à jour des options d'enregistrement</translation>
    </message>
    <message id="IDS_GETLOGOPTIONS">
        <source>Request Log Options</source>
        <translation>Demande des options d'enregistrement</translation>
    </message>
    <message id="IDS_SETLOGWHENMOVE">
        <source>Set Log Only When Moving</source>
        <translation>Réglage de l'enregistrement en mouvement seulement</translation>
    </message>
    <message id="IDS_LOGWHENMOVINGFAIL">
        <source>An error occurred whilst setting Log only when moving</source>
        <translation>Erreur lors du réglage de l'enregistrement en mouvement seulement</translation>
    </message>
    <message id="IDS_GETLOGWHENMOVE">
        <source>Request Log Only When Moving</source>
        <translation>Demande de l'enregistrement en mouvement seulement</translation>
    </message>
    <message id="IDS_SETKALMANFILTER">
        <source>Set Kalman Filter Settings</source>
        <translation>Réglage du filtre de Kalman</translation>
    </message>
    <message id="IDS_GETKALMANFILTER">
        <source>Get Kalman Filter Settings</source>
        <translation>Lecture du filtre de Kalman</translation>
    </message>
    <message id="IDS_KALMANFILTERFAIL">
        <source>An error occurred whilst setting the Kalman filter</source>
        <translation>Erreur lors du réglage du filtre de Kalman</translation>
    </message>
    <message id="IDS_SERIALRATEFAIL">
        <source>An error occurred whilst setting the serial update rate</source>
        <translation>Erreur lors du réglage de la cadence de sortie série</translation>
    </message>
    <message id="IDS_IMUKALMANFAIL">
        <source>Failed to apply setting for using IMU-based Kalman filter</source>
        <translation>Échec de l'application du réglage du filtre de Kalman inertiel</translation>
    </message>
    <message id="IDS_SET_GPSFORMAT">
        <source>Setting GPS Format</source>
        <translation>Réglage du format GPS</translation>
    </message>
    <message id="IDS_GET_GPSFORMAT">
        <source>Reading GPS Format</source>
        <translation>Lecture du format GPS</translation>
    </message>
    <message id="IDS_GPSFORMAT_FAIL">
        <source>An error occurred shilst setting GPS Format</source>
        <translation>Erreur lors du réglage du format GPS</translation>
    </message>
    <message id="IDS_FAILEDTOWRITECANTERMINATIONDATA">
        <source>An error occurred trying to write CAN termination data</source>
        <translation>Erreur lors de l'écriture de la terminaison CAN</translation>
    </message>
    <message id="IDS_LOGCHANNELS">
        <source>Requesting Log Channel Information</source>
        <translation>Demande des voies enregistrées</translation>
    </message>
    <message id="IDS_SETLOGCHANNELS">
        <source>Setting Log Channel Information</source>
        <translation>Réglage des voies enregistrées</translation>
    </message>
    <message id="IDS_MEMLOGGED_ERROR">
        <source>An error occurred whilst reading length of logged memory</source>
        <translation>Erreur lors de la lecture de la taille de la mémoire enregistrée</translation>
    </message>
    <message id="IDS_UPDATELOGCHANNELSERROR">
        <source>An error occurred whilst updating the log channel information</source>
        <translation>Erreur lors de la mise à jour des voies enregistrées</translation>
    </message>
    <message id="IDS_NORESPONSE_MEMREAD">
        <source>No response to memory read</source>
        <translation>Pas de réponse à la lecture mémoire</translation>
    </message>
    <message id="IDS_TOOMANYLOGCHANNELS">
        <source>No more than 32 module channels can be logged; untick some channels and try again</source>
        <translation>32 voies de module au plus peuvent être enregistrées ; décochez des voies et réessayez</translation>
    </message>
    <message id="IDS_UPLOADVOLTAGE">
        <source>Requesting voltage settings</source>
        <translation>Demande des réglages de tension</translation>
    </message>
    <message id="IDS_UPLOADFREQUENCY">
        <source>Requesting frequency settings</source>
        <translation>Demande des réglages de fréquence</translation>
    </message>
    <message id="IDS_OUTPUTADDRESSUNKNOWN">
        <source>The logger's hardware revision is not known, so its outputs cannot be read or written. Read the logger's set-up again.</source>
        <translation>La révision matérielle de l'enregistreur est inconnue : ses sorties ne peuvent être ni lues ni écrites. Relisez la configuration de l'enregistreur.</translation>
    </message>
    <message id="IDS_LEVELOUTPUTFAIL">
        <source>An error occurred whilst writing the level output settings</source>
        <translation>Erreur lors de l'écriture de la sortie de niveau</translation>
    </message>
    <message id="IDS_LEVELSOURCELOST">
        <source>The module channel driving the level output is no longer logged; the level output has been switched off</source>
        <translation>La voie de module qui pilote la sortie de niveau n'est plus enregistrée ; la sortie de niveau a été désactivée</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGENTER">
        <source>An error occurred whilst trying to enter test mode</source>
        <translation>Erreur lors du passage en mode test</translation>
    </message>
    <message id="IDS_FAILEDOPCONFIGLEAVE">
        <source>An error occurred whilst trying to leave test mode</source>
        <translation>Erreur lors de la sortie du mode test</translation>
    </message>
    <message id="IDS_FAILEDDEBUGVELOCITY">
        <source>Failed to set debug velocity</source>
        <translation>Échec du réglage de la vitesse de test</translation>
    </message>
    <message id="IDS_READING_CAN_NAMES">
        <source>Reading available CAN channel names</source>
        <translation>Lecture des noms des voies CAN disponibles</translation>
    </message>
    <message id="IDS_READING_CAN_MODULES">
        <source>Reading CAN Modules</source>
        <translation>Lecture des modules CAN</translation>
    </message>
    <message id="IDS_LATACCYAW">
        <source>LatAcc from Yaw Sensor</source>
        <translation>Accél. lat. du capteur de lacet</translation>
    </message>
    <message id="IDS_RGRID_RESULTSFORMAT">
        <source>Results Format</source>
        <translation>Format des résultats</translation>
    </message>
    <message id="IDS_RGRID_OUTPUTFORMAT">
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_TXT">
        <source>ASCii text file</source>
        <translation>Fichier texte ASCii</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_CSV">
        <source>CSV comma delimited</source>
        <translation>CSV séparé par des virgules</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_XLS">
        <source>XLS Excel format</source>
        <translation>Format Excel XLS</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_HTML">
        <source>HTML file</source>
        <translation>Fichier HTML</translation>
    </message>
    <message id="IDS_RGRID_FORMAT_DOC">
        <source>DOC word file</source>
        <translation>Fichier Word DOC</translation>
    </message>
    <message id="IDS_RGRID_SAVERESULTS">
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message id="IDS_RGRID_VIEWLIVE">
        <source>View as Live Data</source>
        <translation>Afficher en données temps réel</translation>
    </message>
    <message id="IDS_RGRID_COLUMNTOMEMSTORE">
        <source>Assign column to memory store</source>
        <translation>Affecter la colonne à une mémoire</translation>
    </message>
    <message id="IDS_RGRID_INSERTCOLUMN">
        <source>Insert column</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message id="IDS_RGRID_DELETECOLUMN">
        <source>Delete column</source>
        <translation>Supprimer la colonne</translation>
    </message>
    <message id="IDS_RGRID_CLEARCOLUMN">
        <source>Clear column</source>
        <translation>Effacer la colonne</translation>
    </message>
    <message id="IDS_RGRID_CLEARALLCOLUMNS">
        <source>Clear all columns</source>
        <translation>Effacer toutes les colonnes</translation>
    </message>
    <message id="IDS_RGRID_COPY">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="IDS_RGRID_DELETEROW">
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message id="IDS_RGRID_VALUETOMEMSTORE">
        <source>Assign value to memory store</source>
        <translation>Affecter la valeur à une mémoire</translation>
    </message>
    <message id="IDS_NOLIVEFORSPDCOL">
        <source>Live data is not available for speed column parameters</source>
        <translation>Les données temps réel ne sont pas disponibles pour les colonnes de vitesse</translation>
    </message>
    <message id="IDS_CLEARALL">
        <source>Are you sure you want to clear all columns ?</source>
        <translation>Voulez-vous vraiment effacer toutes les colonnes ?</translation>
    </message>
    <message id="IDS_USERTEXT">
        <source>User Text</source>
        <translation>Texte utilisateur</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR">
        <source>Auto save directory does not exist.</source>
        <translation>Le dossier d'enregistrement automatique n'existe pas.</translation>
    </message>
    <message id="IDS_AUTOSAVEDIR_ERR2">
        <source>Please change auto save location in test set-up</source>
        <translation>Veuillez changer l'emplacement d'enregistrement automatique dans la configuration du test</translation>
    </message>
    <message id="IDS_SPEED_START">
        <source>Speed Start</source>
        <translation>Départ vitesse</translation>
    </message>
    <message id="IDS_TRIGGER_START">
        <source>Trigger Start</source>
        <translation>Départ déclencheur</translation>
    </message>
    <message id="IDS_LINE_START">
        <source>Line Start</source>
        <translation>Départ ligne</translation>
    </message>
    <message id="IDS_MATHS_START">
        <source>Maths Start</source>
        <translation>Départ calcul</translation>
    </message>
    <message id="IDS_SPEED_LINE">
        <source>Speed Line</source>
        <translation>Ligne vitesse</translation>
    </message>
    <message id="IDS_DISTANCE_LINE">
        <source>Distance Line</source>
        <translation>Ligne distance</translation>
    </message>
    <message id="IDS_TIME_LINE">
        <source>Time Line</source>
        <translation>Ligne temps</translation>
    </message>
    <message id="IDS_TRIGGER_LINE">
        <source>Trigger Line</source>
        <translation>Ligne déclencheur</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE1">
        <source>Maths1&gt; Line</source>
        <translation>Ligne Calc1&gt;</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE1">
        <source>Maths1&lt; Line</source>
        <translation>Ligne Calc1&lt;</translation>
    </message>
    <message id="IDS_MATHS_GREATER_LINE2">
        <source>Maths2&gt; Line</source>
        <translation>Ligne Calc2&gt;</translation>
    </message>
    <message id="IDS_MATHS_LESS_LINE2">
        <source>Maths2&lt; Line</source>
        <translation>Ligne Calc2&lt;</translation>
    </message>
    <message id="IDS_START_LINE">
        <source>Start Line</source>
        <translation>Ligne de départ</translation>
    </message>
    <message id="IDS_FINISH_LINE">
        <source>Finish Line</source>
        <translation>Ligne d'arrivée</translation>
    </message>
    <message id="IDS_SPLIT_LINE">
        <source>Split Line</source>
        <translation>Ligne intermédiaire</translation>
    </message>
    <message id="IDS_SPEED_END">
        <source>Speed End</source>
        <translation>Fin vitesse</translation>
    </message>
    <message id="IDS_TRIGGER_END">
        <source>Trigger End</source>
        <translation>Fin déclencheur</translation>
    </message>
    <message id="IDS_LINE_END">
        <source>Line End</source>
        <translation>Fin ligne</translation>
    </message>
    <message id="IDS_DISTANCE_END">
        <source>Distance End</source>
        <translation>Fin distance</translation>
    </message>
    <message id="IDS_TIME_END">
        <source>Time End</source>
        <translation>Fin temps</translation>
    </message>
    <message id="IDS_ACCEL_END">
        <source>End of Accel</source>
        <translation>Fin d'accél.</translation>
    </message>
    <message id="IDS_TEST_RESET">
        <source>Test Reset</source>
        <translation>Test annulé</translation>
    </message>
    <message id="IDS_AVG">
        <source>Avg</source>
        <translation>Moy</translation>
    </message>
    <message id="IDS_STDDEV">
        <source>StDv</source>
        <translation>ÉcTy</translation>
    </message>
    <message id="IDS_GRIDFULL">
        <source>Data Grid is full.  Please reset (F7)</source>
        <translation>La grille de données est pleine.  Veuillez réinitialiser (F7)</translation>
    </message>
    <message id="IDS_REPGEN">
        <source>Report Generator</source>
        <translation>Générateur de rapports</translation>
    </message>
    <message id="IDS_BRAKETEST">
        <source>Brake Test</source>
        <translation>Test de freinage</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST">
        <source>Trigger Test</source>
        <translation>Test de déclencheur</translation>
    </message>
    <message id="IDS_CIRCUITTEST">
        <source>Circuit Test</source>
        <translation>Test de circuit</translation>
    </message>
    <message id="IDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Test d&apos;accélération</translation>
    </message>
    <message id="IDS_ZEROZEROTEST">
        <source>0 - 0 Test</source>
        <translation>Test 0 - 0</translation>
    </message>
    <message id="IDS_BRAKETRIGGERTEST_NAME">
        <source>Brake Trigger Test</source>
        <translation>Test de freinage déclenché</translation>
    </message>
    <message id="IDS_ZEROTOZEROTEST_NAME">
        <source>Zero To Zero Test</source>
        <translation>Test de zéro à zéro</translation>
    </message>
    <message id="IDS_SCANFILEF2">
        <source>Scan File F2</source>
        <translation>Analyser le fichier F2</translation>
    </message>
    <message id="IDS_STARTF2">
        <source>Start F2</source>
        <translation>Démarrer F2</translation>
    </message>
    <message id="IDS_NOFILE">
        <source>Please load a file</source>
        <translation>Veuillez charger un fichier</translation>
    </message>
    <message id="IDS_MODIFIED">
        <source>modified</source>
        <translation>modifié</translation>
    </message>
    <message id="IDS_TESTMODIFIED">
        <source>Current test set-up is not saved.</source>
        <translation>La configuration du test actuel n&apos;est pas enregistrée.</translation>
    </message>
    <message id="IDS_SAVE_TEST_QUERY">
        <source>Do you wish to save before modifying?</source>
        <translation>Voulez-vous l&apos;enregistrer avant de la modifier ?</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNWITHUSEBOXMESSAGE">
        <source>Cannot use include box with speed column tests.  Please remove before continuing.</source>
        <translation>Impossible d&apos;utiliser la case d&apos;inclusion avec les tests à colonnes de vitesse.  Veuillez la retirer avant de continuer.</translation>
    </message>
    <message id="IDS_RG_LOADRUN">
        <source>Load into RepGen</source>
        <translation>Charger dans le générateur</translation>
    </message>
    <message id="IDS_RG_BATCHRUN">
        <source>Batch Run</source>
        <translation>Exécution par lot</translation>
    </message>
    <message id="IDS_RG_SAVERESULTS">
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message id="IDS_RG_PICKTEST">
        <source>Pick Test F4</source>
        <translation>Choisir un test F4</translation>
    </message>
    <message id="IDS_RG_TESTSETUP">
        <source>Test Set-Up</source>
        <translation>Configuration du test</translation>
    </message>
    <message id="IDS_RG_REPLAY1">
        <source>1 x Replay</source>
        <translation>Relecture 1 x</translation>
    </message>
    <message id="IDS_RG_REPLAY2">
        <source>2 x Replay</source>
        <translation>Relecture 2 x</translation>
    </message>
    <message id="IDS_RG_REPLAY5">
        <source>5 x Replay</source>
        <translation>Relecture 5 x</translation>
    </message>
    <message id="IDS_RG_MAXREPLAY">
        <source>Max Replay</source>
        <translation>Relecture maximale</translation>
    </message>
    <message id="IDS_RG_BATCHTEST">
        <source>Run Batch Test F6</source>
        <translation>Lancer le test par lot F6</translation>
    </message>
    <message id="IDS_RG_PAUSE">
        <source>Pause F3 </source>
        <translation>Pause F3 </translation>
    </message>
    <message id="IDS_RG_RESET">
        <source>Reset F7</source>
        <translation>Réinitialiser F7</translation>
    </message>
    <message id="IDS_RG_ASSIGNTEST">
        <source>Assign current test settings</source>
        <translation>Affecter les réglages du test actuel</translation>
    </message>
    <message id="IDS_RG_ASSIGNICON">
        <source>Assign icon</source>
        <translation>Affecter une icône</translation>
    </message>
    <message id="IDS_RG_RETURNDEFAULT">
        <source>Return to default</source>
        <translation>Revenir au défaut</translation>
    </message>
    <message id="IDS_RG_SPLITS">
        <source>Start / Finish &amp;&amp; Splits</source>
        <translation>Départ / Arrivée &amp;&amp; intermédiaires</translation>
    </message>
    <message id="IDS_RG_LOADSPLITS">
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message id="IDS_RG_CLEARSPLITS">
        <source>Clear All (C)</source>
        <translation>Tout effacer (C)</translation>
    </message>
    <message id="IDS_RG_MAXSPLITS">
        <source>Set Maximum Number of splits</source>
        <translation>Nombre maximal d&apos;intermédiaires</translation>
    </message>
    <message id="IDS_RG_SPLITNAMES">
        <source>Set Split Names</source>
        <translation>Noms des intermédiaires</translation>
    </message>
    <message id="IDS_RG_MATHS">
        <source>Maths Channel</source>
        <translation>Canal mathématique</translation>
    </message>
    <message id="IDS_RG_PRINT">
        <source>Print Results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message id="IDS_RG_HIDEROWS">
        <source>Hide un-ticked rows</source>
        <translation>Masquer les lignes non cochées</translation>
    </message>
    <message id="IDS_RG_UNHIDEROWS">
        <source>Un-hide all rows</source>
        <translation>Afficher toutes les lignes</translation>
    </message>
    <message id="IDS_RG_CLOSE">
        <source>Close RepGen</source>
        <translation>Fermer le générateur</translation>
    </message>
    <message id="IDS_COL_USE">
        <source>use</source>
        <translation>util.</translation>
    </message>
    <message id="IDS_COL_RUN_NUM">
        <source>Run num</source>
        <translation>N° essai</translation>
    </message>
    <message id="IDS_COL_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Vitesse déclench.</translation>
    </message>
    <message id="IDS_COL_TIME">
        <source>Time(s)</source>
        <translation>Temps(s)</translation>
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
        <translation>Graphique</translation>
    </message>
    <message id="IDS_NOLOGFILE">
        <source>No log file exists for this test, please ensure PC file manager is logging</source>
        <translation>Aucun fichier journal pour ce test, vérifiez que le gestionnaire de fichiers PC enregistre</translation>
    </message>
    <message id="IDS_RG_RUNNING">
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message id="IDS_SETUP">
        <source>ZAVO Set-up</source>
        <translation>Configuration ZAVO</translation>
    </message>
    <message id="IDS_TDLBOX_SETUP">
        <source>Tindrel Set-up</source>
        <translation>Configuration Tindrel</translation>
    </message>
    <message id="IDS_SUMMARYREAD">
        <source>Retrieving ZAVO Settings</source>
        <translation>Lecture des réglages ZAVO</translation>
    </message>
    <message id="IDS_TDLBOX_SUMMARY">
        <source>Retrieving Tindrel Settings</source>
        <translation>Lecture des réglages Tindrel</translation>
    </message>
    <message id="IDS_CANNAMES">
        <source>Retrieving CAN Channel Information</source>
        <translation>Lecture des informations des voies CAN</translation>
    </message>
    <message id="IDS_PORT_NOTAVAILABLE">
        <source>Serial port not available:</source>
        <translation>Port série non disponible :</translation>
    </message>
    <message id="IDS_QUIETCMD">
        <source>Sending Quiet Command</source>
        <translation>Envoi de la commande silence</translation>
    </message>
    <message id="IDS_NOISECMD">
        <source>Sending Noise Command</source>
        <translation>Envoi de la commande d'émission</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED">
        <source>In order to swap the Corvantis and Vehicle bus the ZAVOL will now automatically re-boot</source>
        <translation>Pour permuter le bus Corvantis et le bus véhicule, le ZAVOL va redémarrer automatiquement</translation>
    </message>
    <message id="IDS_CORVANTISBUSCHANGED_ZVLRP">
        <source>In order to configure the Vehicle bus the ZAVOLRP will now automatically re-boot</source>
        <translation>Pour configurer le bus véhicule, le ZAVOLRP va redémarrer automatiquement</translation>
    </message>
    <message id="IDS_CANBAUDCHANGED">
        <source>In order to change the CAN baud rate the ZAVO will now automatically re-boot</source>
        <translation>Pour changer le débit CAN, le ZAVO va redémarrer automatiquement</translation>
    </message>
    <message id="IDS_CLOSECFCMD">
        <source>Closing CF File</source>
        <translation>Fermeture du fichier CF</translation>
    </message>
    <message id="IDS_OPENCFCMD">
        <source>Opening CF File</source>
        <translation>Ouverture du fichier CF</translation>
    </message>
    <message id="IDS_STARTGPSCMD">
        <source>Starting GPS Engine</source>
        <translation>Démarrage du récepteur GPS</translation>
    </message>
    <message id="IDS_STOPGPSCMD">
        <source>Stopping GPS Engine</source>
        <translation>Arrêt du récepteur GPS</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR">
        <source>An error occurred whilst trying to set GPS speed.  GPS will be logging at</source>
        <translation>Erreur lors du réglage de la fréquence GPS.  Le GPS enregistrera à</translation>
    </message>
    <message id="IDS_GPS_SPEED_ERROR2">
        <source>An error occurred whilst trying to set GPS speed.</source>
        <translation>Erreur lors du réglage de la fréquence GPS.</translation>
    </message>
    <message id="IDS_GPSSTART_FAIL">
        <source>An error ocurred whilst trying to start the GPS engine</source>
        <translation>Erreur lors du démarrage du récepteur GPS</translation>
    </message>
    <message id="IDS_GPSSTOP_FAIL">
        <source>An error ocurred whilst trying to stop the GPS engine</source>
        <translation>Erreur lors de l'arrêt du récepteur GPS</translation>
    </message>
    <message id="IDS_GETSERIAL">
        <source>Requesting Serial Number</source>
        <translation>Demande du numéro de série</translation>
    </message>
    <message id="IDS_GETSEED">
        <source>Get Seed</source>
        <translation>Demande de la clé</translation>
    </message>
    <message id="IDS_UNLOCK">
        <source>Unlock</source>
        <translation>Déverrouillage</translation>
    </message>
    <message id="IDS_DEBUGMODE">
        <source>Setting debug mode</source>
        <translation>Réglage du mode de débogage</translation>
    </message>
    <message id="IDS_SET_DEBUG_FAIL">
        <source>An error occurred when setting Debug flags</source>
        <translation>Erreur lors du réglage des indicateurs de débogage</translation>
    </message>
    <message id="IDS_SETCOMPATABILITYMODE">
        <source>Setting compatability mode</source>
        <translation>Réglage du mode de compatibilité</translation>
    </message>
    <message id="IDS_GETFIRMWAREVERSION">
        <source>Requesting Firmware Version</source>
        <translation>Demande de la version du micrologiciel</translation>
    </message>
    <message id="IDS_GETFIRMWAREREVISION">
        <source>Requesting Firmware Revision</source>
        <translation>Demande de la révision du micrologiciel</translation>
    </message>
    <message id="IDS_UPGRADEFIRMWARE">
        <source>Set-up has detected an old version of ZAVO firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>La configuration a détecté une ancienne version du micrologiciel ZAVO qui n'est pas prise en charge par ce logiciel.  Veuillez mettre à jour votre appareil.</translation>
    </message>
    <message id="IDS_TDLUPGRADEFIRMWARE">
        <source>Set-up has detected an old version of Tindrel firmware which is not supported by this software.  Please upgrade your unit.</source>
        <translation>La configuration a détecté une ancienne version du micrologiciel Tindrel qui n'est pas prise en charge par ce logiciel.  Veuillez mettre à jour votre appareil.</translation>
    </message>
    <message id="IDS_UNABLETOREADFIRMWARE">
        <source>Unable to read firmware version, exiting setup please retry</source>
        <translation>Impossible de lire la version du micrologiciel, fin de la configuration, veuillez réessayer</translation>
    </message>
    <message id="IDS_GETGPSFIRMWARE">
        <source>Requesting GPS Version</source>
        <translation>Demande de la version GPS</translation>
    </message>
    <message id="IDS_FORCEGPSFIRMWARE">
        <source>Force GPS Version Request</source>
        <translation>Demande forcée de la version GPS</translation>
    </message>
    <message id="IDS_CANT_READ">
        <source>Unable to read</source>
        <translation>Lecture impossible</translation>
    </message>
    <message id="IDS_HARDWAREREVISIOM">
        <source>Requesting hardware revision</source>
        <translation>Demande de la révision matérielle</translation>
    </message>
    <message id="IDS_INTBATTVOLT">
        <source>Requesting Internal Battery Voltage</source>
        <translation>Demande de la tension de la batterie interne</translation>
    </message>
    <message id="IDS_EXTBATTVOLT">
        <source>Requesting External Battery Voltage</source>
        <translation>Demande de la tension de la batterie externe</translation>
    </message>
    <message id="IDS_GETZAVOCLOCK">
        <source>Requesting RTC data</source>
        <translation>Demande de l'horloge temps réel</translation>
    </message>
    <message id="IDS_PCTIME">
        <source>Reading PC time and date</source>
        <translation>Lecture de la date et de l'heure du PC</translation>
    </message>
    <message id="IDS_RESET_EEPROM">
        <source>Resetting EEPROM Variables</source>
        <translation>Rechargement des variables EEPROM</translation>
    </message>
    <message id="IDS_SET_DYN6">
        <source>Setting dynamic mode 6</source>
        <translation>Réglage du mode dynamique 6</translation>
    </message>
    <message id="IDS_SAVEGPSSETTINGS">
        <source>Saving GPS Settings</source>
        <translation>Enregistrement des réglages GPS</translation>
    </message>
    <message id="IDS_CLOSECF_FAIL">
        <source>An error ocurred whilst trying to close Compact Flash file</source>
        <translation>Erreur lors de la fermeture du fichier Compact Flash</translation>
    </message>
    <message id="IDS_SCANCAN">
        <source>Scanning CAN for modules </source>
        <translation>Recherche des modules sur le CAN </translation>
    </message>
    <message id="IDS_OLDFW">
        <source>The firmware in module</source>
        <translation>Le micrologiciel du module</translation>
    </message>
    <message id="IDS_OLDFW2">
        <source>is out of date.</source>
        <translation>n'est pas à jour.</translation>
    </message>
    <message id="IDS_CHECKWEBSITE">
        <source>Please check Corvantis website for updates</source>
        <translation>Veuillez consulter le site Corvantis pour les mises à jour</translation>
    </message>
    <message id="IDS_SLIPANGLESENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Capteur d'angle de dérive</translation>
    </message>
    <message id="IDS_FILEMANAGER">
        <source>File Manager</source>
        <translation>Gestionnaire de fichiers</translation>
    </message>
    <message id="IDS_INPUTMODULE">
        <source>Input Module</source>
        <translation>Module d'entrées</translation>
    </message>
    <message id="IDS_BASESTATION_S">
        <source>Base Station S</source>
        <translation>Station de base S</translation>
    </message>
    <message id="IDS_PERFORMANCEMETER">
        <source>Performance Meter</source>
        <translation>Mesureur de performances</translation>
    </message>
    <message id="IDS_NOSETUPFORM">
        <source>No valid Set-up form for unit type</source>
        <translation>Aucun formulaire de configuration pour ce type d'appareil</translation>
    </message>
    <message id="IDS_SETUPREAD">
        <source>Logger settings read:</source>
        <translation>Réglages de l'enregistreur lus :</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILED">
        <source>The settings could not be written to the logger. This part failed: %1.</source>
        <translation>Les réglages n'ont pas pu être écrits dans l'enregistreur. Partie en échec : %1.</translation>
    </message>
    <message id="IDS_MODULE">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="IDS_SAVEEEPROM">
        <source>Save EEPROM</source>
        <translation>Enregistrement EEPROM</translation>
    </message>
    <message id="IDS_SAVEEEPROMERR">
        <source>An error occurred whilst trying to save module EEPROM</source>
        <translation>Erreur lors de l'enregistrement de l'EEPROM du module</translation>
    </message>
    <message id="IDS_NOMODULERESPONSE">
        <source>No response from CAN module</source>
        <translation>Pas de réponse du module CAN</translation>
    </message>
    <message id="IDS_MODULEWRITEFAIL">
        <source>Failed to write data to module</source>
        <translation>Échec de l'écriture des données dans le module</translation>
    </message>
    <message id="IDS_INVALID_FILETYPE">
        <source>Invalid file type</source>
        <translation>Type de fichier non valide</translation>
    </message>
    <message id="IDS_UNABLE_TOREAD">
        <source>Unable to read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message id="IDS_DB_INCOMPLETERECORD">
        <source>The file ends inside a signal from line %1; the signals before it were read</source>
        <translation>Le fichier se termine au milieu d'un signal à partir de la ligne %1 ; les signaux précédents ont été lus</translation>
    </message>
    <message id="IDS_DB_SIGNALWITHOUTMESSAGE">
        <source>Line %1: signal before any message, skipped</source>
        <translation>Ligne %1 : signal avant tout message, ignoré</translation>
    </message>
    <message id="IDS_TOOMUCHCAN">
        <source>Number of CAN channels to log cannot exceed</source>
        <translation>Le nombre de voies CAN à enregistrer ne peut pas dépasser</translation>
    </message>
    <message id="IDS_TOOMUCHCAN1">
        <source>channels</source>
        <translation>voies</translation>
    </message>
    <message id="IDS_NOCANNAME">
        <source>Cannot log from a channel with no name</source>
        <translation>Impossible d'enregistrer une voie sans nom</translation>
    </message>
    <message id="IDS_CHANNEL_LOADING">
        <source>Log Channel Usage</source>
        <translation>Utilisation des voies</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONSWARNING">
        <source>This channel was being used as a log condition.  It has now been cleared</source>
        <translation>Cette voie servait de condition d'enregistrement.  Cette condition a été effacée</translation>
    </message>
    <message id="IDS_COLDSTARTOK">
        <source>Coldstart OK</source>
        <translation>Démarrage à froid réussi</translation>
    </message>
    <message id="IDS_COLDSTARTERR">
        <source>An error occurred whilst coldstarting the GPS engine</source>
        <translation>Une erreur s'est produite lors du démarrage à froid du moteur GPS</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTOK">
        <source>Slip angle coldstart OK</source>
        <translation>Démarrage à froid de l'angle de dérive réussi</translation>
    </message>
    <message id="IDS_SLIPANGLECOLDSTARTERR">
        <source>An error occurred whilst coldstarting the Slip angle GPS engine</source>
        <translation>Une erreur s'est produite lors du démarrage à froid du moteur GPS d'angle de dérive</translation>
    </message>
    <message id="IDS_CHECKALL">
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message id="IDS_UNCHECKALL">
        <source>UnCheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message id="IDS_LOG">
        <source>Log to compact flash</source>
        <translation>Enregistrer sur carte</translation>
    </message>
    <message id="IDS_SERIAL">
        <source>Send over serial</source>
        <translation>Envoyer sur la liaison série</translation>
    </message>
    <message id="IDS_VEHICLEBAUDRATE">
        <source>Vehicle Baud Rate</source>
        <translation>Débit du bus véhicule</translation>
    </message>
    <message id="IDS_OPCONFIG">
        <source>Output Configure</source>
        <translation>Configurer les sorties</translation>
    </message>
    <message id="IDS_SETSMIFAIL">
        <source>Failed to write SMI value to EEPROM</source>
        <translation>Échec de l'écriture de la valeur SMI dans l'EEPROM</translation>
    </message>
    <message id="IDS_GPSENGINE_SELECT">
        <source>Select GPS Engine</source>
        <translation>Sélectionner le moteur GPS</translation>
    </message>
    <message id="IDS_GPSENGINE_GROUP">
        <source>GPS Engine</source>
        <translation>Moteur GPS</translation>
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
        <translation>Vide</translation>
    </message>
    <message id="IDS_DIST">
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message id="IDS_RUN_NUM">
        <source>Run num</source>
        <translation>N° essai</translation>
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
        <translation>Heure fichier</translation>
    </message>
    <message id="IDS_TRIGGER_TIME">
        <source>Trigger Event Time</source>
        <translation>Heure déclenchement</translation>
    </message>
    <message id="IDS_MATHS_CHANNEL">
        <source>maths channel</source>
        <translation>canal maths</translation>
    </message>
    <message id="IDS_SAVE_RUN">
        <source>Save run</source>
        <translation>Enreg. essai</translation>
    </message>
    <message id="IDS_GRAPH_RUN">
        <source>Graph run</source>
        <translation>Graphe essai</translation>
    </message>
    <message id="IDS_USEBOX">
        <source>Use box</source>
        <translation>Case util.</translation>
    </message>
    <message id="IDS_TRIGGER_SPEED">
        <source>Trigger speed</source>
        <translation>Vitesse décl.</translation>
    </message>
    <message id="IDS_AVG_LONGACC">
        <source>Avg longacc</source>
        <translation>Acc long moy</translation>
    </message>
    <message id="IDS_LINEDEVIATION">
        <source>Centre Line Deviation</source>
        <translation>Écart ligne centrale</translation>
    </message>
    <message id="IDS_RELATIVEHEIGHT">
        <source>Relative Height</source>
        <translation>Hauteur relative</translation>
    </message>
    <message id="IDS_FILEDATE">
        <source>File Date</source>
        <translation>Date fichier</translation>
    </message>
    <message id="IDS_TIMESINCEMIDNIGHT">
        <source>Time since midnight</source>
        <translation>Temps depuis minuit</translation>
    </message>
    <message id="IDS_TESTNAME">
        <source>Test Name</source>
        <translation>Nom du test</translation>
    </message>
    <message id="IDS_ELAPSEDDISTANCE">
        <source>Elapsed Distance</source>
        <translation>Distance parcourue</translation>
    </message>
    <message id="IDS_VEL_QUALITY">
        <source>Speed Quality</source>
        <translation>Qualité vitesse</translation>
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
        <translation>util.</translation>
    </message>
    <message id="IDS_AVGS">
        <source>(Avg-s)</source>
        <translation>(Moy-d)</translation>
    </message>
    <message id="IDS_AVGB">
        <source>(Avg-b)</source>
        <translation>(Moy-l)</translation>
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
        <translation>non défini</translation>
    </message>
    <message id="IDS_NEAREST">
        <source>nearest</source>
        <translation>au plus proche</translation>
    </message>
    <message id="IDS_FROMTRIGGER">
        <source>from trigger</source>
        <translation>depuis déclenchement</translation>
    </message>
    <message id="IDS_NOREPGEN">
        <source>File does not contain report generator settings</source>
        <translation>Le fichier ne contient pas de réglages du générateur de rapports</translation>
    </message>
    <message id="IDS_BTF_FILTER">
        <source>Reprot Generator Batch Test File</source>
        <translation>Fichier de tests par lot du générateur de rapports</translation>
    </message>
    <message id="IDS_CVF_FILTER">
        <source>Corvantis Config File</source>
        <translation>Fichier de configuration Corvantis</translation>
    </message>
    <message id="IDS_DATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>Les données ont changé, si vous continuez les modifications seront perdues. Continuer ?</translation>
    </message>
    <message id="IDS_BATCHRUN_SCANTIMEOUT">
        <source>The scan of %1 did not end within an hour. It is paused and the batch run stops here.</source>
        <translation>L&apos;analyse de %1 ne s&apos;est pas terminée en une heure. Elle est mise en pause et le traitement par lot s&apos;arrête ici.</translation>
    </message>
    <message id="IDS_NOBATCHTEST">
        <source>Please load a valid Batch Test File</source>
        <translation>Veuillez charger un fichier de tests par lot valide</translation>
    </message>
    <message id="IDS_SPEEDCOLUMNUNCHECKEDINFO">
        <source>Unable to deselect, please uncheck all subsequent tests first</source>
        <translation>Impossible de désélectionner, décochez d'abord tous les tests suivants</translation>
    </message>
    <message id="IDS_RG_BATCHSETUP">
        <source>Batch Test set-up</source>
        <translation>Configuration des tests par lot</translation>
    </message>
    <message id="IDS_CS_CAPTION">
        <source>Column Setup</source>
        <translation>Configuration de colonne</translation>
    </message>
    <message id="IDS_CS_COLUMNLABEL">
        <source>Column label</source>
        <translation>Titre de colonne</translation>
    </message>
    <message id="IDS_CS_MULTIPLIER">
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message id="IDS_CS_OFFSET">
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message id="IDS_CS_STDDEV">
        <source>Standard Deviation</source>
        <translation>Écart type</translation>
    </message>
    <message id="IDS_CS_AVGSTART">
        <source>Average from start</source>
        <translation>Moyenne depuis le départ</translation>
    </message>
    <message id="IDS_CS_AVGLINES">
        <source>Average between test lines</source>
        <translation>Moyenne entre lignes de test</translation>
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
        <translation>Delta entre lignes de test</translation>
    </message>
    <message id="IDS_CS_COLAVG">
        <source>Show column average</source>
        <translation>Afficher la moyenne de colonne</translation>
    </message>
    <message id="IDS_CS_MINLINES">
        <source>Minimum between test lines</source>
        <translation>Minimum entre lignes de test</translation>
    </message>
    <message id="IDS_CS_MAXLINES">
        <source>Maximum between test lines</source>
        <translation>Maximum entre lignes de test</translation>
    </message>
    <message id="IDS_CS_AUTOINSERT">
        <source>Auto Insert Text</source>
        <translation>Insertion automatique du texte</translation>
    </message>
    <message id="IDS_CS_TESTSTART">
        <source>Start of test</source>
        <translation>Début du test</translation>
    </message>
    <message id="IDS_CS_TESTLINE">
        <source>Test Line</source>
        <translation>Ligne de test</translation>
    </message>
    <message id="IDS_CS_TESTEND">
        <source>End of test</source>
        <translation>Fin du test</translation>
    </message>
    <message id="IDS_CS_AUTOSAVENAME">
        <source>Use as filename for autosave</source>
        <translation>Utiliser comme nom de fichier d'enregistrement auto</translation>
    </message>
    <message id="IDS_CS_NOTANUMBER">
        <source>is not a valid floating point value</source>
        <translation>n'est pas une valeur numérique valide</translation>
    </message>
    <message id="IDS_MS_CAPTION">
        <source>Memory store</source>
        <translation>Mémoire</translation>
    </message>
    <message id="IDS_MS_ASSIGNTO">
        <source>Assign to memory store</source>
        <translation>Affecter à la mémoire</translation>
    </message>
    <message id="IDS_MS_NAME">
        <source>Name   </source>
        <translation>Nom   </translation>
    </message>
    <message id="IDS_MS_VALUE">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="IDS_MS_SETTINGS">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="IDS_MS_TESTEND">
        <source>End of Test</source>
        <translation>Fin du test</translation>
    </message>
    <message id="IDS_MS_ALLLINES">
        <source>All Lines</source>
        <translation>Toutes les lignes</translation>
    </message>
    <message id="IDS_MS_LINENUMBER">
        <source>Line Number</source>
        <translation>Numéro de ligne</translation>
    </message>
    <message id="IDS_SI_CAPTION">
        <source>Select icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message id="IDS_PT_CAPTION">
        <source>Report Generator Pick Test</source>
        <translation>Générateur de rapports - choix du test</translation>
    </message>
    <message id="IDS_PT_LOAD">
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message id="IDS_PT_SELECTDIR">
        <source>Select Directory</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message id="IDS_BT_CAPTION">
        <source>Report Generator Batch Test Setup</source>
        <translation>Générateur de rapports - tests par lot</translation>
    </message>
    <message id="IDS_BT_LOAD">
        <source>Load Test</source>
        <translation>Charger test</translation>
    </message>
    <message id="IDS_BT_SAVE">
        <source>Save Test</source>
        <translation>Enregistrer test</translation>
    </message>
    <message id="IDS_BT_ADD">
        <source>Add Test</source>
        <translation>Ajouter test</translation>
    </message>
    <message id="IDS_BT_REMOVE">
        <source>Remove Test</source>
        <translation>Retirer test</translation>
    </message>
    <message id="IDS_BT_UP">
        <source>Move Test Up</source>
        <translation>Monter le test</translation>
    </message>
    <message id="IDS_BT_DOWN">
        <source>Move Test Down</source>
        <translation>Descendre le test</translation>
    </message>
    <message id="IDS_BT_REMOVEALL">
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message id="IDS_BT_FILENAME">
        <source>Filename:</source>
        <translation>Fichier :</translation>
    </message>
    <message id="IDS_TS_CAPTION">
        <source>Report Generator Setup</source>
        <translation>Configuration du générateur de rapports</translation>
    </message>
    <message id="IDS_TS_MENU">
        <source>Test Set-Up</source>
        <translation>Configuration du test</translation>
    </message>
    <message id="IDS_TS_LOAD">
        <source>Load Set-Up</source>
        <translation>Charger la configuration</translation>
    </message>
    <message id="IDS_TS_SAVE">
        <source>Save Set-Up</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message id="IDS_TS_STARTTAB">
        <source>Start Conditions</source>
        <translation>Conditions de départ</translation>
    </message>
    <message id="IDS_TS_ENDTAB">
        <source>End Conditions</source>
        <translation>Conditions de fin</translation>
    </message>
    <message id="IDS_TS_LINETAB">
        <source>Line Conditions</source>
        <translation>Conditions de ligne</translation>
    </message>
    <message id="IDS_TS_OPTIONSTAB">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="IDS_TS_SC1TAB">
        <source>Speed Columns 1 - 10</source>
        <translation>Colonnes de vitesse 1 - 10</translation>
    </message>
    <message id="IDS_TS_SC2TAB">
        <source>Speed Columns 11 - 20</source>
        <translation>Colonnes de vitesse 11 - 20</translation>
    </message>
    <message id="IDS_TS_STARTHEADING">
        <source>The test will start when:-</source>
        <translation>Le test commencera quand :-</translation>
    </message>
    <message id="IDS_TS_ENDHEADING">
        <source>The test will end when :-</source>
        <translation>Le test se terminera quand :-</translation>
    </message>
    <message id="IDS_TS_LINEHEADING">
        <source>A report line will be added when any of the following conditions apply :-</source>
        <translation>Une ligne sera ajoutée quand l'une des conditions suivantes s'applique :-</translation>
    </message>
    <message id="IDS_TS_SPEEDEQ">
        <source>Speed =</source>
        <translation>Vitesse =</translation>
    </message>
    <message id="IDS_TS_SPEEDGE">
        <source>Speed &gt;=</source>
        <translation>Vitesse &gt;=</translation>
    </message>
    <message id="IDS_TS_VELOCITYIS">
        <source>Velocity is</source>
        <translation>La vitesse est</translation>
    </message>
    <message id="IDS_TS_INCREASING">
        <source>increasing</source>
        <translation>croissante</translation>
    </message>
    <message id="IDS_TS_DECREASING">
        <source>decreasing</source>
        <translation>décroissante</translation>
    </message>
    <message id="IDS_TS_EITHER">
        <source>either</source>
        <translation>l'une ou l'autre</translation>
    </message>
    <message id="IDS_TS_CROSSSTARTFINISH">
        <source>Cross start/finish line</source>
        <translation>Franchir la ligne départ/arrivée</translation>
    </message>
    <message id="IDS_TS_CROSSFINISH">
        <source>Cross finish line</source>
        <translation>Franchir la ligne d'arrivée</translation>
    </message>
    <message id="IDS_TS_IMMEDIATELY">
        <source>Immediately</source>
        <translation>Immédiatement</translation>
    </message>
    <message id="IDS_TS_MATHS1GT">
        <source>Maths channel 1 &gt;</source>
        <translation>Canal maths 1 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS1LT">
        <source>Maths channel 1 &lt;</source>
        <translation>Canal maths 1 &lt;</translation>
    </message>
    <message id="IDS_TS_MATHS2GT">
        <source>Maths channel 2 &gt;</source>
        <translation>Canal maths 2 &gt;</translation>
    </message>
    <message id="IDS_TS_MATHS2LT">
        <source>Maths channel 2 &lt;</source>
        <translation>Canal maths 2 &lt;</translation>
    </message>
    <message id="IDS_TS_TRIGGER">
        <source>Brake trigger activated</source>
        <translation>Déclencheur de freinage activé</translation>
    </message>
    <message id="IDS_TS_LESPEEDLT">
        <source>&lt;= Speed &lt;</source>
        <translation>&lt;= Vitesse &lt;</translation>
    </message>
    <message id="IDS_TS_BEEPSTART">
        <source>Beep on test start</source>
        <translation>Bip au début du test</translation>
    </message>
    <message id="IDS_TS_BEEPEND">
        <source>Beep on test end</source>
        <translation>Bip à la fin du test</translation>
    </message>
    <message id="IDS_TS_BEEPLINE">
        <source>Beep on test line</source>
        <translation>Bip à chaque ligne</translation>
    </message>
    <message id="IDS_TS_DISTANCEGE">
        <source>Distance &gt;=</source>
        <translation>Distance &gt;=</translation>
    </message>
    <message id="IDS_TS_TIMEGE">
        <source>Time elapsed &gt;=</source>
        <translation>Temps écoulé &gt;=</translation>
    </message>
    <message id="IDS_TS_ENDOFACCEL">
        <source>End of acceleration</source>
        <translation>Fin d'accélération</translation>
    </message>
    <message id="IDS_TS_SPEED">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_TS_DISTANCE">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="IDS_TS_TIME">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="IDS_TS_EVERY">
        <source>every</source>
        <translation>tous les</translation>
    </message>
    <message id="IDS_TS_OFFSET">
        <source>offset</source>
        <translation>décalage</translation>
    </message>
    <message id="IDS_TS_LCROSSSTARTFINISH">
        <source>Cross Start/finish line</source>
        <translation>Franchir la ligne départ/arrivée</translation>
    </message>
    <message id="IDS_TS_LCROSSFINISH">
        <source>Cross Finish line</source>
        <translation>Franchir la ligne d'arrivée</translation>
    </message>
    <message id="IDS_TS_LCROSSSPLIT">
        <source>Cross Split line</source>
        <translation>Franchir une ligne intermédiaire</translation>
    </message>
    <message id="IDS_TS_ADDITIONAL">
        <source>Additional lines will be added at the following speeds:-</source>
        <translation>Des lignes supplémentaires seront ajoutées aux vitesses suivantes :-</translation>
    </message>
    <message id="IDS_TS_MATHSCONDITIONS">
        <source>Maths Conditions</source>
        <translation>Conditions maths</translation>
    </message>
    <message id="IDS_TS_ALLOWRESET">
        <source>Allow Reset</source>
        <translation>Autoriser la remise à zéro</translation>
    </message>
    <message id="IDS_TS_TESTING">
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message id="IDS_TS_CONTINUOUS">
        <source>Continuous Testing</source>
        <translation>Tests continus</translation>
    </message>
    <message id="IDS_TS_REPEAT">
        <source>Repeat Test</source>
        <translation>Répéter le test</translation>
    </message>
    <message id="IDS_TS_AUTOSAVE">
        <source>Autosave data</source>
        <translation>Enregistrement auto des données</translation>
    </message>
    <message id="IDS_TS_NEWFILE">
        <source>New file for each test</source>
        <translation>Nouveau fichier à chaque test</translation>
    </message>
    <message id="IDS_TS_RESETINDEX">
        <source>reset file index</source>
        <translation>remettre l'index à zéro</translation>
    </message>
    <message id="IDS_TS_TEXTFILE">
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message id="IDS_TS_HIDEFIRST">
        <source>Hide Start condition line (1st line of run)</source>
        <translation>Masquer la ligne de départ (1re ligne de l'essai)</translation>
    </message>
    <message id="IDS_TS_HIDELAST">
        <source>Hide End condition line </source>
        <translation>Masquer la ligne de fin </translation>
    </message>
    <message id="IDS_TS_WHENVMAX">
        <source>When VMax &lt; </source>
        <translation>Quand VMax &lt; </translation>
    </message>
    <message id="IDS_TS_HIDELINE">
        <source>Hide Line condition line </source>
        <translation>Masquer les lignes de condition </translation>
    </message>
    <message id="IDS_TS_NOLINE">
        <source>Don't leave a line between tests</source>
        <translation>Ne pas laisser de ligne entre les tests</translation>
    </message>
    <message id="IDS_TS_HIDERESETS">
        <source>Hide test resets on over/under speed</source>
        <translation>Masquer les remises à zéro sur sur/sous-vitesse</translation>
    </message>
    <message id="IDS_TS_DURINGTRIGGER">
        <source>Generate lines only during brake trigger</source>
        <translation>Lignes seulement pendant le déclenchement</translation>
    </message>
    <message id="IDS_TS_MFDDSTART">
        <source>MFDD start (% of start speed)</source>
        <translation>Début MFDD (% de la vitesse de départ)</translation>
    </message>
    <message id="IDS_TS_MFDDEND">
        <source>MFDD end (% of start speed)</source>
        <translation>Fin MFDD (% de la vitesse de départ)</translation>
    </message>
    <message id="IDS_TS_MFDDSTARTSPEED">
        <source>MFDD start speed</source>
        <translation>Vitesse de début MFDD</translation>
    </message>
    <message id="IDS_TS_MFDDENDSPEED">
        <source>MFDD end speed</source>
        <translation>Vitesse de fin MFDD</translation>
    </message>
    <message id="IDS_TS_AUTOCORRECTED">
        <source>Auto corrected distance start speed</source>
        <translation>Vitesse de départ corrigée automatique</translation>
    </message>
    <message id="IDS_TS_CORRECTEDSTART">
        <source>Corr'ctd dist start speed </source>
        <translation>Vitesse départ dist corr </translation>
    </message>
    <message id="IDS_TS_SMOOTHING">
        <source>Accel smoothing level</source>
        <translation>Niveau de lissage accél.</translation>
    </message>
    <message id="IDS_TS_ACCELUNITS">
        <source>Acceleration units</source>
        <translation>Unités d'accélération</translation>
    </message>
    <message id="IDS_TS_TIMEFORMAT">
        <source>Time Format</source>
        <translation>Format de l'heure</translation>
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
        <translation>Taille de la zone commentaires</translation>
    </message>
    <message id="IDS_TS_ROWCOUNT">
        <source>Row count (100 - 15000)</source>
        <translation>Nombre de lignes (100 - 15000)</translation>
    </message>
    <message id="IDS_TS_RESETQUERY">
        <source>The results grid will be cleared to apply the new layout. Continue?</source>
        <translation>La grille des résultats sera effacée pour appliquer la nouvelle disposition. Continuer ?</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDSPEED">
        <source>speed to speed</source>
        <translation>vitesse à vitesse</translation>
    </message>
    <message id="IDS_TS_SC_SPEEDDIST">
        <source>speed to dist</source>
        <translation>vitesse à distance</translation>
    </message>
    <message id="IDS_TS_SC_TRIGSPEED">
        <source>trig to speed</source>
        <translation>décl. à vitesse</translation>
    </message>
    <message id="IDS_TS_SC_TRIGDIST">
        <source>trig to dist</source>
        <translation>décl. à distance</translation>
    </message>
    <message id="IDS_TS_SC_DISTDIST">
        <source>dist to dist</source>
        <translation>distance à distance</translation>
    </message>
    <message id="IDS_TS_USE">
        <source>use</source>
        <translation>util.</translation>
    </message>
    <message id="IDS_TS_CHECKALL">
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message id="IDS_TS_UNCHECKALL">
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message id="IDS_TS_AUTOGENERATE">
        <source>Auto Generate</source>
        <translation>Génération automatique</translation>
    </message>
    <message id="IDS_TS_AG_TYPE">
        <source>type</source>
        <translation>type</translation>
    </message>
    <message id="IDS_TS_AG_START">
        <source>start value</source>
        <translation>valeur de début</translation>
    </message>
    <message id="IDS_TS_AG_END">
        <source>end value</source>
        <translation>valeur de fin</translation>
    </message>
    <message id="IDS_TS_AG_INC">
        <source>increments</source>
        <translation>incréments</translation>
    </message>
    <message id="IDS_TS_AG_ZEROINC">
        <source>The increment must be greater than 0.</source>
        <translation>L'incrément doit être supérieur à 0.</translation>
    </message>
    <message id="IDS_DEFAULTTESTERROR">
        <source>An error occurred whilst loading test settings</source>
        <translation>Une erreur s'est produite lors du chargement des paramètres du test</translation>
    </message>
    <message id="IDS_SAVECONFIG">
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message id="IDS_LOADCONFIG">
        <source>Load Configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message id="IDS_CANTLOADREPGEN">
        <source>Cannot load report generator settings</source>
        <translation>Impossible de charger les paramètres du générateur de rapports</translation>
    </message>
    <message id="IDS_CANTLOADLAYOUT">
        <source>Cannot load screen layout settings</source>
        <translation>Impossible de charger la disposition de l'écran</translation>
    </message>
    <message id="IDS_CANTLOADCHANNEL">
        <source>Cannot load channel / axis settings</source>
        <translation>Impossible de charger les paramètres des voies / axes</translation>
    </message>
    <message id="IDS_CANTLOADADVANCED">
        <source>Cannot load advanced graph settings</source>
        <translation>Impossible de charger les paramètres avancés du graphique</translation>
    </message>
    <message id="IDS_CANTLOADZAVO">
        <source>Cannot load ZAVO settings</source>
        <translation>Impossible de charger les paramètres ZAVO</translation>
    </message>
    <message id="IDS_FORMAT_NOTRECOGNISED">
        <source>Format of saved data is not recognised</source>
        <translation>Le format des données enregistrées n'est pas reconnu</translation>
    </message>
    <message id="IDS_PLEASEUPGTRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Veuillez mettre à jour votre version de ZAVO Tools</translation>
    </message>
    <message id="IDS_CONFIG_BADLINE">
        <source>Line %1 (%2) of %3 could not be read. Nothing of its section was applied.</source>
        <translation>La ligne %1 (%2) de %3 n'a pas pu être lue. Rien de sa section n'a été appliqué.</translation>
    </message>
    <message id="IDS_CONFIG_EMPTYFILE">
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message id="IDS_CONFIG_NOVERSIONLINE">
        <source>Its first line, "%1", is not the version line a configuration file begins with, such as "%2".</source>
        <translation>Sa première ligne, « %1 », n'est pas la ligne de version par laquelle commence un fichier de configuration, comme « %2 ».</translation>
    </message>
    <message id="IDS_CONFIG_FILTER">
        <source>Corvantis Config File</source>
        <translation>Fichier de configuration Corvantis</translation>
    </message>
    <message id="IDS_CFG_SCREENLAYOUT">
        <source>Screen Layout</source>
        <translation>Disposition de l'écran</translation>
    </message>
    <message id="IDS_CFG_CHANNELAXIS">
        <source>Channel / Axis Set-up</source>
        <translation>Configuration voies / axes</translation>
    </message>
    <message id="IDS_CFG_ADVANCEDGRAPH">
        <source>Advanced Graph Settings</source>
        <translation>Paramètres avancés du graphique</translation>
    </message>
    <message id="IDS_CFG_GRAPHRUNS">
        <source>Graph Runs</source>
        <translation>Essais du graphique</translation>
    </message>
    <message id="IDS_CFG_REPGEN">
        <source>Report Generator</source>
        <translation>Générateur de rapports</translation>
    </message>
    <message id="IDS_CFG_ZAVO">
        <source>ZAVO Settings</source>
        <translation>Paramètres ZAVO</translation>
    </message>
    <message id="IDS_CFG_SAVE">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="IDS_CFG_LOADFILE">
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message id="IDS_CFG_APPLY">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="IDS_CFG_EXIT">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="IDS_CANCALC_CAPTION">
        <source>CAN Baud Rate Calculator</source>
        <translation>Calculateur de débit CAN</translation>
    </message>
    <message id="IDS_CANCALC_CALCULATE">
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message id="IDS_CANCALC_FREQUENCY">
        <source>Required Frequency (kbit/sec)</source>
        <translation>Fréquence requise (kbit/s)</translation>
    </message>
    <message id="IDS_CANCALC_TOLERANCE">
        <source>Tolerance %</source>
        <translation>Tolérance %</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLES">
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message id="IDS_CANCALC_SELECT">
        <source>To select a baud rate double click on grid row</source>
        <translation>Pour choisir un débit, double-cliquez sur une ligne de la grille</translation>
    </message>
    <message id="IDS_CANCALC_BITRATE">
        <source>Bit Rate</source>
        <translation>Débit</translation>
    </message>
    <message id="IDS_CANCALC_SAMPLEPOINT">
        <source>Sample Point</source>
        <translation>Point d'échantillonnage</translation>
    </message>
    <message id="IDS_CANCALC_BAUDSET">
        <source>Baud Rate set</source>
        <translation>Débit réglé</translation>
    </message>
    <message id="IDS_INTAD_NAME">
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message id="IDS_INTAD_UNITS">
        <source>Units :</source>
        <translation>Unités :</translation>
    </message>
    <message id="IDS_INTAD_SCALE">
        <source>Scale :</source>
        <translation>Échelle :</translation>
    </message>
    <message id="IDS_INTAD_OFFSET">
        <source>Offset :</source>
        <translation>Décalage :</translation>
    </message>
    <message id="IDS_INTAD_LIVEDATA">
        <source>Live Data :</source>
        <translation>Données en direct :</translation>
    </message>
    <message id="IDS_INTAD_MAGNIFY">
        <source>Magnify Live Data</source>
        <translation>Agrandir les données en direct</translation>
    </message>
    <message id="IDS_INTAD_CLOSING">
        <source>Closing - Please Wait</source>
        <translation>Fermeture - Veuillez patienter</translation>
    </message>
    <message id="IDS_INTAD_NOTANUMBER">
        <source>'%1' is not a valid number</source>
        <translation>'%1' n'est pas un nombre valide</translation>
    </message>
    <message id="IDS_INTADCAL_CAPTION">
        <source>Internal A/D Calibration Results</source>
        <translation>Résultats de l'étalonnage A/N interne</translation>
    </message>
    <message id="IDS_PRODTEST_INVALIDINI">
        <source>Invalid Production Test.ini file</source>
        <translation>Fichier Production Test.ini non valide</translation>
    </message>
    <message id="IDS_PRODTEST_NOSECTION">
        <source>Unable to locate %1 section</source>
        <translation>Impossible de trouver la section %1</translation>
    </message>
    <message id="IDS_PRODTEST_SECTIONEMPTY">
        <source> section contains no data</source>
        <translation> : la section ne contient aucune donnée</translation>
    </message>
    <message id="IDS_PRODTEST_NODATAFOR">
        <source> section contains no data for </source>
        <translation> : la section ne contient aucune donnée pour </translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXUNIT">
        <source> contains no index for UNIT</source>
        <translation> ne contient pas de colonne UNIT</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXVALUES">
        <source> contains no index for VALUES</source>
        <translation> ne contient pas de colonne VALUES</translation>
    </message>
    <message id="IDS_PRODTEST_NOINDEXTOLERANCE">
        <source> contains no index for TOLERANCE</source>
        <translation> ne contient pas de colonne TOLERANCE</translation>
    </message>
    <message id="IDS_PRODTEST_BADTOLERANCE">
        <source> TOLERANCE of this unit is not a number</source>
        <translation> : la TOLERANCE de cette unité n'est pas un nombre</translation>
    </message>
    <message id="IDS_PRODTEST_CAPTION">
        <source>Production Test</source>
        <translation>Test de production</translation>
    </message>
    <message id="IDS_PRODTEST_NOINI">
        <source>Unable to locate Production Test.ini file</source>
        <translation>Impossible de trouver le fichier Production Test.ini</translation>
    </message>
    <message id="IDS_PRODTEST_TEST">
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message id="IDS_PRODTEST_STOP">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="IDS_PRODTEST_METERS">
        <source>Meters</source>
        <translation>Appareils de mesure</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE">
        <source>Analogue</source>
        <translation>Analogique</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL">
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analogique 1</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analogique 2</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL1">
        <source>Digital 1</source>
        <translation>Numérique 1</translation>
    </message>
    <message id="IDS_PRODTEST_DIGITAL2">
        <source>Digital 2</source>
        <translation>Numérique 2</translation>
    </message>
    <message id="IDS_PRODTEST_IDEAL">
        <source>Ideal</source>
        <translation>Idéal</translation>
    </message>
    <message id="IDS_PRODTEST_TOLERANCE">
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message id="IDS_PRODTEST_ACTUAL">
        <source>Actual</source>
        <translation>Mesuré</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEANALOGUE">
        <source>Please select Analogue Meter</source>
        <translation>Veuillez choisir l'appareil de mesure analogique</translation>
    </message>
    <message id="IDS_PRODTEST_PLEASEDIGITAL">
        <source>Please select Digital Meter</source>
        <translation>Veuillez choisir l'appareil de mesure numérique</translation>
    </message>
    <message id="IDS_PRODTEST_ANALOGUEIS">
        <source>Analogue meter is </source>
        <translation>L'appareil analogique est </translation>
    </message>
    <message id="IDS_PRODTEST_DIGITALIS">
        <source>Digital meter is </source>
        <translation>L'appareil numérique est </translation>
    </message>
    <message id="IDS_PRODTEST_ISCORRECT">
        <source>is this correct?</source>
        <translation>est-ce correct ?</translation>
    </message>
    <message id="IDS_PRODTEST_PREPAREFAIL">
        <source>Unable to set default value for PPR and velocity</source>
        <translation>Impossible de régler les valeurs par défaut des impulsions et de la vitesse</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTING">
        <source>Aborting test</source>
        <translation>Abandon du test</translation>
    </message>
    <message id="IDS_PRODTEST_ABORTINGLC">
        <source>aborting test</source>
        <translation>abandon du test</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUEOUT">
        <source>Connect ANALOGUE meter to OUT %1 then press OK</source>
        <translation>Branchez l'appareil ANALOGIQUE sur OUT %1 puis appuyez sur OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTANALOGUE2G">
        <source>Connect ANALOGUE meter to ANALOGUE output then press OK</source>
        <translation>Branchez l'appareil ANALOGIQUE sur la sortie ANALOGIQUE puis appuyez sur OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITALOUT">
        <source>Connect DIGITAL meter to OUT %1 then press OK</source>
        <translation>Branchez l'appareil NUMÉRIQUE sur OUT %1 puis appuyez sur OK</translation>
    </message>
    <message id="IDS_PRODTEST_CONNECTDIGITAL2G">
        <source>Connect DIGITAL meter to DIGITAL output then press OK</source>
        <translation>Branchez l'appareil NUMÉRIQUE sur la sortie NUMÉRIQUE puis appuyez sur OK</translation>
    </message>
    <message id="IDS_PRODTEST_SETANALOGUEFAIL">
        <source>Unable to set Analogue Ouptut %1 to %2</source>
        <translation>Impossible de régler la sortie analogique %1 à %2</translation>
    </message>
    <message id="IDS_PRODTEST_SETDIGITALFAIL">
        <source>Unable to set Digital Ouptut to %1</source>
        <translation>Impossible de régler la sortie numérique à %1</translation>
    </message>
    <message id="IDS_PRODTEST_NOMETER">
        <source>No comms with TTi1906. Please check comm port and connections</source>
        <translation>Pas de communication avec le TTi1906. Vérifiez le port et les branchements</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERREADING">
        <source>Enter Digital meter reading</source>
        <translation>Saisissez la mesure de l'appareil numérique</translation>
    </message>
    <message id="IDS_PRODTEST_FAILED">
        <source>Calibration FAILED</source>
        <translation>Étalonnage ÉCHOUÉ</translation>
    </message>
    <message id="IDS_PRODTEST_NODIR">
        <source>Unable to create directory - %1</source>
        <translation>Impossible de créer le dossier - %1</translation>
    </message>
    <message id="IDS_PRODTEST_CANNOTSAVE">
        <source>Cannot save calibration data</source>
        <translation>Impossible d'enregistrer les données d'étalonnage</translation>
    </message>
    <message id="IDS_PRODTEST_EXISTS">
        <source>Calibration data for this unit already exists</source>
        <translation>Des données d'étalonnage existent déjà pour cette unité</translation>
    </message>
    <message id="IDS_PRODTEST_OVERWRITE">
        <source>Do you want to overwrite it?</source>
        <translation>Voulez-vous les remplacer ?</translation>
    </message>
    <message id="IDS_PRODTEST_SAVECAPTION">
        <source>Save Calibration results</source>
        <translation>Enregistrer les résultats d'étalonnage</translation>
    </message>
    <message id="IDS_PRODTEST_ENTERFILENAME">
        <source>Enter filename</source>
        <translation>Saisissez le nom du fichier</translation>
    </message>
    <message id="IDS_PRODTEST_SAVED">
        <source>Calibration Results saved</source>
        <translation>Résultats d'étalonnage enregistrés</translation>
    </message>
    <message id="IDS_PRODTEST_NOTSAVED">
        <source>Calibration results not saved</source>
        <translation>Résultats d'étalonnage non enregistrés</translation>
    </message>
    <message id="IDS_PRODTEST_STOPPED">
        <source>Production test stopped</source>
        <translation>Test de production arrêté</translation>
    </message>
    <message id="IDS_SETUP_CHANNELS">
        <source>Channels</source>
        <translation>Voies</translation>
    </message>
    <message id="IDS_SETUP_LOGGING">
        <source>Logging</source>
        <translation>Enregistrement</translation>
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
        <translation>Fermer la configuration</translation>
    </message>
    <message id="IDS_HEALTHCHECK">
        <source>Health Check</source>
        <translation>Contrôle de santé</translation>
    </message>
    <message id="IDS_SYNCHRONISE">
        <source>Synchronise</source>
        <translation>Synchroniser</translation>
    </message>
    <message id="IDS_ZAVOINFO_GROUP">
        <source>ZAVO Info</source>
        <translation>Infos ZAVO</translation>
    </message>
    <message id="IDS_GPSINFO_GROUP">
        <source>GPS Info</source>
        <translation>Infos GPS</translation>
    </message>
    <message id="IDS_PERFORM_COLDSTART">
        <source>Please perform GPS cold start</source>
        <translation>Veuillez effectuer un démarrage à froid du GPS</translation>
    </message>
    <message id="IDS_INFO_SERIALNUMBER">
        <source>Serial number :</source>
        <translation>Numéro de série :</translation>
    </message>
    <message id="IDS_INFO_REVISION">
        <source>Revision :</source>
        <translation>Révision :</translation>
    </message>
    <message id="IDS_INFO_HARDWARE_REVISION">
        <source>Hardware Revision :</source>
        <translation>Révision matérielle :</translation>
    </message>
    <message id="IDS_POWERSUPPLY">
        <source>Power Supply :</source>
        <translation>Alimentation :</translation>
    </message>
    <message id="IDS_VOLTS">
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message id="IDS_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Tension de la batterie interne :</translation>
    </message>
    <message id="IDS_STDGRID_SATS">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_STDGRID_TIME">
        <source>Time</source>
        <translation>Heure</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_STDGRID_HEADING">
        <source>Heading</source>
        <translation>Cap</translation>
    </message>
    <message id="IDS_STDGRID_HEIGHT">
        <source>Height</source>
        <translation>Altitude</translation>
    </message>
    <message id="IDS_STDGRID_TRIGTIME">
        <source>Trigger Event Time</source>
        <translation>Heure de déclenchement</translation>
    </message>
    <message id="IDS_STDGRID_ZVEL">
        <source>Vertical Speed</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC">
        <source>GPS Longac</source>
        <translation>Acc. long. GPS</translation>
    </message>
    <message id="IDS_STDGRID_GPSLONGACC2">
        <source>GPS Longacc</source>
        <translation>Accél. long. GPS</translation>
    </message>
    <message id="IDS_STDGRID_GPSLATACC">
        <source>GPS Latacc</source>
        <translation>Accél. lat. GPS</translation>
    </message>
    <message id="IDS_STDGRID_GLONASSSATS">
        <source>Glonass Satellites</source>
        <translation>Satellites Glonass</translation>
    </message>
    <message id="IDS_STDGRID_GPSSATS">
        <source>GPS Satellites</source>
        <translation>Satellites GPS</translation>
    </message>
    <message id="IDS_STDGRID_VELQUALITY">
        <source>Speed Quality</source>
        <translation>Qualité de vitesse</translation>
    </message>
    <message id="IDS_STDGRID_SOLUTIONTYPE">
        <source>Solution Type</source>
        <translation>Type de solution</translation>
    </message>
    <message id="IDS_KINDTAB_VCI">
        <source>VCI Modules</source>
        <translation>Modules VCI</translation>
    </message>
    <message id="IDS_KINDTAB_ADC42">
        <source>ADC42 Modules</source>
        <translation>Modules ADC42</translation>
    </message>
    <message id="IDS_KINDTAB_ADC43">
        <source>ADC43 Modules</source>
        <translation>Modules ADC43</translation>
    </message>
    <message id="IDS_KINDTAB_HVADC43">
        <source>HV ADC43 Modules</source>
        <translation>Modules HV ADC43</translation>
    </message>
    <message id="IDS_KINDTAB_TCQ8">
        <source>TCQ8 Modules</source>
        <translation>Modules TCQ8</translation>
    </message>
    <message id="IDS_KINDTAB_FIM">
        <source>FIM Modules</source>
        <translation>Modules FIM</translation>
    </message>
    <message id="IDS_KINDTAB_YAWSENSOR">
        <source>Yaw Sensor Modules</source>
        <translation>Modules capteur de lacet</translation>
    </message>
    <message id="IDS_KINDTAB_IMU">
        <source>3 Axis Modules</source>
        <translation>Modules 3 axes</translation>
    </message>
    <message id="IDS_KINDTAB_MFD">
        <source>Multi Function Display</source>
        <translation>Afficheur multifonction</translation>
    </message>
    <message id="IDS_KINDTAB_YAW42">
        <source>Yaw42 Modules</source>
        <translation>Modules Yaw42</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPANGLE">
        <source>Slip Angle Modules</source>
        <translation>Modules d'angle de dérive</translation>
    </message>
    <message id="IDS_KINDTAB_FILEMANAGER">
        <source>File Manager Modules</source>
        <translation>Modules gestionnaire de fichiers</translation>
    </message>
    <message id="IDS_KINDTAB_SLIPSENSOR">
        <source>Slip Angle Sensor</source>
        <translation>Capteur d'angle de dérive</translation>
    </message>
    <message id="IDS_KINDTAB_INPUT">
        <source>Input Modules</source>
        <translation>Modules d'entrée</translation>
    </message>
    <message id="IDS_KINDTAB_INTERNALSLIP">
        <source>Internal Slip Module</source>
        <translation>Module de dérive interne</translation>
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
        <translation>Séparation des véhicules</translation>
    </message>
    <message id="IDS_KINDTAB_UNKNOWN">
        <source>Unknown Modules</source>
        <translation>Modules inconnus</translation>
    </message>
    <message id="IDS_KINDTAB_NOTFOUND">
        <source>Modules Not Found</source>
        <translation>Modules introuvables</translation>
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
        <translation>Imprimer</translation>
    </message>
    <message id="IDS_RESULTS_CLOSE">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="IDS_CLOSECANERR">
        <source>Processor loading exceeds 100%</source>
        <translation>La charge du processeur dépasse 100%</translation>
    </message>
    <message id="IDS_CLOSECANERR1">
        <source>this could result in data being logged incorrectly</source>
        <translation>les données pourraient être enregistrées de manière incorrecte</translation>
    </message>
    <message id="IDS_CLOSECANERR3">
        <source>If you need to log more CAN channels please disable Kalman Filter</source>
        <translation>Pour enregistrer plus de voies CAN, désactivez le filtre de Kalman</translation>
    </message>
    <message id="IDS_CLOSECANERR4">
        <source>Kalman filter settings can be found on the Setup -&gt; GPS tabsheet</source>
        <translation>Les réglages du filtre de Kalman se trouvent dans Configuration -&gt; onglet GPS</translation>
    </message>
    <message id="IDS_RAMTEST_WARNING">
        <source>About to perform RAM test.  This will destroy any data saved in the internal RAM, </source>
        <translation>Test de la RAM sur le point de commencer.  Toutes les données enregistrées dans la RAM interne seront détruites, </translation>
    </message>
    <message id="IDS_45SECONDS">
        <source>and will take approximately 45 seconds to complete.</source>
        <translation>et le test durera environ 45 secondes.</translation>
    </message>
    <message id="IDS_CONTINUE">
        <source>Continue?</source>
        <translation>Continuer ?</translation>
    </message>
    <message id="IDS_INCORRECT_CFFORMAT_NEW">
        <source>This compact flash card has been formatted by Microsoft Windows.  This can result in slower operation and possible loss of data when logging from 12 or more channels.  To improve performance please re-format the card using the 'Format Compact Flash' utility found in the Tools menu</source>
        <translation>Cette carte compact flash a été formatée par Microsoft Windows.  Cela peut ralentir le fonctionnement et entraîner une perte de données lors de l'enregistrement de 12 voies ou plus.  Pour de meilleures performances, reformatez la carte avec l'utilitaire 'Format Compact Flash' du menu Outils</translation>
    </message>
    <message id="IDS_TIMEDATE_GROUP">
        <source>Time / Date</source>
        <translation>Heure / Date</translation>
    </message>
    <message id="IDS_PCTIMEDATE">
        <source>PC Date / Time :</source>
        <translation>Date / heure PC :</translation>
    </message>
    <message id="IDS_ZAVOTIMEDATE">
        <source>ZAVO Date / Time :</source>
        <translation>Date / heure ZAVO :</translation>
    </message>
    <message id="IDS_WRITEBACK_BACKTOFORM">
        <source>Retry writes again, Cancel goes back to the set-up window with your changes, Abort gives the logger back without them.</source>
        <translation>Réessayer écrit à nouveau, Annuler revient à la fenêtre de configuration avec vos modifications, Abandonner rend l'enregistreur sans elles.</translation>
    </message>
    <message id="IDS_HC_BYTESPERSECTOR">
        <source>bytes per sector</source>
        <translation>octets par secteur</translation>
    </message>
    <message id="IDS_HC_BUFFERSIZE">
        <source>buffer size =</source>
        <translation>taille du tampon =</translation>
    </message>
    <message id="IDS_HC_BPBADDRESS">
        <source>BPB Address =</source>
        <translation>Adresse BPB =</translation>
    </message>
    <message id="IDS_HC_ROOTSECTORS">
        <source>Root directory sectors</source>
        <translation>secteurs du répertoire racine</translation>
    </message>
    <message id="IDS_HC_ROOTSECTOR">
        <source>Root directory sector =</source>
        <translation>Secteur du répertoire racine =</translation>
    </message>
    <message id="IDS_HC_FIRSTDATA">
        <source>First data sector =</source>
        <translation>Premier secteur de données =</translation>
    </message>
    <message id="IDS_HC_PERCLUSTER">
        <source>BPB sectors per cluster</source>
        <translation>secteurs BPB par cluster</translation>
    </message>
    <message id="IDS_HC_DATASECTORS">
        <source>Data sectors</source>
        <translation>secteurs de données</translation>
    </message>
    <message id="IDS_HC_CLUSTERS">
        <source>clusters</source>
        <translation>clusters</translation>
    </message>
    <message id="IDS_HC_MBYTES">
        <source>Mbytes</source>
        <translation>Mo</translation>
    </message>
    <message id="IDS_HC_FATLOCATIONS">
        <source>FAT Locations</source>
        <translation>emplacements FAT</translation>
    </message>
    <message id="IDS_HC_UNKNOWNFAT">
        <source>Unknown FAT Locations</source>
        <translation>Emplacements FAT inconnus</translation>
    </message>
    <message id="IDS_HC_NORESPONSE">
        <source>No response from ZAVO</source>
        <translation>Pas de réponse du ZAVO</translation>
    </message>
    <message id="IDS_HC_INCORRECT">
        <source>Incorrect response from ZAVO</source>
        <translation>Réponse incorrecte du ZAVO</translation>
    </message>
    <message id="IDS_HC_RAMPASS">
        <source>RAM passes test</source>
        <translation>La RAM a réussi le test</translation>
    </message>
    <message id="IDS_HC_RAMFAIL">
        <source>RAM test failure</source>
        <translation>Échec du test de la RAM</translation>
    </message>
    <message id="IDS_HC_RAMNOTTESTED">
        <source>RAM Not Tested</source>
        <translation>RAM non testée</translation>
    </message>
    <message id="IDS_HC_OS">
        <source>Operating System :</source>
        <translation>Système d'exploitation :</translation>
    </message>
    <message id="IDS_HC_CPU">
        <source>Processor Speed (Approx) :</source>
        <translation>Vitesse du processeur (approx.) :</translation>
    </message>
    <message id="IDS_HC_TINDRELINFO">
        <source>Tindrel Info :</source>
        <translation>Infos Tindrel :</translation>
    </message>
    <message id="IDS_HC_ZAVOINFO">
        <source>ZAVO Info :</source>
        <translation>Infos ZAVO :</translation>
    </message>
    <message id="IDS_HC_SOFTWARE">
        <source>Software Version :-</source>
        <translation>Version du logiciel :-</translation>
    </message>
    <message id="IDS_HC_REVISION">
        <source>Revision :</source>
        <translation>Révision :</translation>
    </message>
    <message id="IDS_HC_SERIAL">
        <source>Serial number :</source>
        <translation>Numéro de série :</translation>
    </message>
    <message id="IDS_HC_SUPPLY">
        <source>Power Supply :</source>
        <translation>Alimentation :</translation>
    </message>
    <message id="IDS_HC_GPSINFO">
        <source>GPS Info :</source>
        <translation>Infos GPS :</translation>
    </message>
    <message id="IDS_HC_INTBATT">
        <source>Internal Battery Voltage :</source>
        <translation>Tension de la batterie interne :</translation>
    </message>
    <message id="IDS_HC_CFINFO">
        <source>CF Info :</source>
        <translation>Infos CF :</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG">
        <source>In order to correctly load output configure settings</source>
        <translation>Pour charger correctement les réglages de configuration des sorties</translation>
    </message>
    <message id="IDS_NEED_OPCONFIG2">
        <source>please open output configure and reload file</source>
        <translation>veuillez ouvrir la configuration des sorties et recharger le fichier</translation>
    </message>
    <message id="IDS_CLEARRAM">
        <source>Clearing RAM</source>
        <translation>Effacement de la RAM</translation>
    </message>
    <message id="IDS_CLEARRAMQUERY">
        <source>Are you sure you want to clear the RAM ?</source>
        <translation>Voulez-vous vraiment effacer la RAM ?</translation>
    </message>
    <message id="IDS_LOGSETTINGS_CHANGED">
        <source>Log settings have changed</source>
        <translation>Les réglages d'enregistrement ont changé</translation>
    </message>
    <message id="IDS_RAMCLEAR">
        <source>RAM needs to be cleared</source>
        <translation>La RAM doit être effacée</translation>
    </message>
    <message id="IDS_DOWNLOADFIRST">
        <source>Do you wish to download first?</source>
        <translation>Voulez-vous d'abord télécharger ?</translation>
    </message>
    <message id="IDS_RAMCLEAROK">
        <source>Ram Clear OK</source>
        <translation>RAM effacée</translation>
    </message>
    <message id="IDS_RAMCLEARERR">
        <source>Ram clear failure</source>
        <translation>Échec de l'effacement de la RAM</translation>
    </message>
    <message id="IDS_RAMLENGTHERR">
        <source>Bad response to read length of logging memory</source>
        <translation>Réponse incorrecte à la lecture de la taille de la mémoire d'enregistrement</translation>
    </message>
    <message id="IDS_RAMEMPTY">
        <source>The logging memory is empty: there is nothing to download.</source>
        <translation>La mémoire d'enregistrement est vide : il n'y a rien à télécharger.</translation>
    </message>
    <message id="IDS_DOWNLOADRAM">
        <source>Reading RAM data from ZAVO</source>
        <translation>Lecture des données RAM du ZAVO</translation>
    </message>
    <message id="IDS_ASMDOWNLOADRAM">
        <source>Reading RAM data from Tindrel</source>
        <translation>Lecture des données RAM du Tindrel</translation>
    </message>
    <message id="IDS_DOWNLOADERR">
        <source>Timeout on ZAVO download</source>
        <translation>Délai dépassé lors du téléchargement du ZAVO</translation>
    </message>
    <message id="IDS_ASMDOWNLOADERR">
        <source>Timeout on Tindrel download</source>
        <translation>Délai dépassé lors du téléchargement du Tindrel</translation>
    </message>
    <message id="IDS_CREATEDATAFILE">
        <source>Creating data file</source>
        <translation>Création du fichier de données</translation>
    </message>
    <message id="IDS_CLEARRAM_ITEM">
        <source>Clear RAM</source>
        <translation>Effacer la RAM</translation>
    </message>
    <message id="IDS_DOWNLOAD_ITEM">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="IDS_LOGRATEGROUP">
        <source>Compact Flash Log Rate</source>
        <translation>Fréquence d'enregistrement Compact Flash</translation>
    </message>
    <message id="IDS_LOGRATEHERTZ">
        <source>Log Rate (Hertz)</source>
        <translation>Fréquence (Hertz)</translation>
    </message>
    <message id="IDS_STOPLOGDELAYGROUP">
        <source>Stop Logging Delay</source>
        <translation>Délai d'arrêt de l'enregistrement</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVING">
        <source>Log Only When Moving</source>
        <translation>Enregistrer seulement en mouvement</translation>
    </message>
    <message id="IDS_STOPDELAY_0">
        <source>0 seconds</source>
        <translation>0 seconde</translation>
    </message>
    <message id="IDS_STOPDELAY_1">
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message id="IDS_STOPDELAY_2">
        <source>2 seconds</source>
        <translation>2 secondes</translation>
    </message>
    <message id="IDS_STOPDELAY_5">
        <source>5 seconds</source>
        <translation>5 secondes</translation>
    </message>
    <message id="IDS_STOPDELAY_10">
        <source>10 seconds</source>
        <translation>10 secondes</translation>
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
        <translation>Autre</translation>
    </message>
    <message id="IDS_RESCAN">
        <source>ReScan</source>
        <translation>Nouvelle recherche</translation>
    </message>
    <message id="IDS_DELETESETTINGS">
        <source>Delete Settings</source>
        <translation>Supprimer les réglages</translation>
    </message>
    <message id="IDS_CANTERMINATION">
        <source>CAN Termination</source>
        <translation>Terminaison CAN</translation>
    </message>
    <message id="IDS_CANBUSOPERATION">
        <source>CAN Bus Operation</source>
        <translation>Fonctionnement du bus CAN</translation>
    </message>
    <message id="IDS_CANBUS_INTERNALITEM">
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNALITEM">
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message id="IDS_CANBUS_INTERNAL">
        <source>ZAVO receives and transmits CAN, for use with external ZAVO modules</source>
        <translation>Le ZAVO reçoit et émet sur le CAN, pour les modules ZAVO externes</translation>
    </message>
    <message id="IDS_CANBUS_EXTERNAL">
        <source>ZAVO transmits CAN only</source>
        <translation>Le ZAVO émet seulement sur le CAN</translation>
    </message>
    <message id="IDS_CORVANTISBUS">
        <source>Corvantis Bus</source>
        <translation>Bus Corvantis</translation>
    </message>
    <message id="IDS_CLICKTOCHANGE">
        <source>Click to change</source>
        <translation>Cliquer pour changer</translation>
    </message>
    <message id="IDS_DELETECAN">
        <source>Deleting CAN settings</source>
        <translation>Suppression des réglages CAN</translation>
    </message>
    <message id="IDS_DELETECANERROR">
        <source>An error ocurred whilst deleting CAN settings</source>
        <translation>Une erreur s'est produite lors de la suppression des réglages CAN</translation>
    </message>
    <message id="IDS_SPEEDSENSORSETUP">
        <source>Speed Sensor Set-up</source>
        <translation>Configuration du capteur de vitesse</translation>
    </message>
    <message id="IDS_DISABLEKALMAN">
        <source>Disabling Kalman Filter</source>
        <translation>Désactivation du filtre de Kalman</translation>
    </message>
    <message id="IDS_ENABLEKALMAN">
        <source>Enabling Kalman Filter</source>
        <translation>Activation du filtre de Kalman</translation>
    </message>
    <message id="IDS_KALMANENABLE_ITEM">
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message id="IDS_KALMANDISABLE_ITEM">
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message id="IDS_KALMANDGPS_WARNING">
        <source>Warning:- Enabling Kalman filter whilst DGPS is enabled can cause erroneous data.  To overcome this DGPS will be temporarily disabled.  Do you wish to proceed </source>
        <translation>Attention :- activer le filtre de Kalman pendant que le DGPS est actif peut produire des données erronées.  Pour l'éviter, le DGPS sera désactivé temporairement.  Voulez-vous continuer </translation>
    </message>
    <message id="IDS_GPS_UPGRADE">
        <source>Please note there is a firmware upgrade available for the gps engine which will overcome this problem, please contact Corvantis for support.</source>
        <translation>Une mise à jour du firmware du récepteur GPS corrige ce problème, veuillez contacter Corvantis.</translation>
    </message>
    <message id="IDS_APPLYINGPLEASEWAIT">
        <source>Applying Changes - Please Wait</source>
        <translation>Application des modifications - Veuillez patienter</translation>
    </message>
    <message id="IDS_CLOSINGPLEASEWAIT">
        <source>Closing - Please Wait</source>
        <translation>Fermeture - Veuillez patienter</translation>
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
        <translation>Fréquence</translation>
    </message>
    <message id="IDS_PULSECOUNT">
        <source>Pulse Count</source>
        <translation>Comptage d'impulsions</translation>
    </message>
    <message id="IDS_EVENTMARKER">
        <source>Event Marker</source>
        <translation>Marqueur d'événement</translation>
    </message>
    <message id="IDS_ACTIVE">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="IDS_LOW">
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message id="IDS_HIGH">
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message id="IDS_EDGE">
        <source>Edge</source>
        <translation>Front</translation>
    </message>
    <message id="IDS_FALLING">
        <source>Falling</source>
        <translation>Descendant</translation>
    </message>
    <message id="IDS_RISING">
        <source>Rising</source>
        <translation>Montant</translation>
    </message>
    <message id="IDS_FUEL_USED">
        <source>Fuel used</source>
        <translation>Carburant consommé</translation>
    </message>
    <message id="IDS_FUEL_FLOW">
        <source>Fuel flow</source>
        <translation>Débit de carburant</translation>
    </message>
    <message id="IDS_SIGNAL_TOO_LARGE">
        <source>Signal is too large for message</source>
        <translation>Le signal est trop grand pour le message</translation>
    </message>
    <message id="IDS_CANTOPEN">
        <source>Could not open</source>
        <translation>Impossible d'ouvrir</translation>
    </message>
    <message id="IDS_EXCLUSIVELY">
        <source>exclusively - Try again?</source>
        <translation>en exclusivité - Réessayer ?</translation>
    </message>
    <message id="IDS_SERIALNUM">
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message id="IDS_IMPORTING">
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message id="IDS_DATABASE">
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message id="IDS_LOADDATABASE">
        <source>Load Database</source>
        <translation>Charger la base de données</translation>
    </message>
    <message id="IDS_ACCELDECEL">
        <source>MFD Accel / Decel Setup</source>
        <translation>Réglage accél. / décél. MFD</translation>
    </message>
    <message id="IDS_ACCELDECELERR">
        <source>There is an error in the Accel / Decel Set-up tab</source>
        <translation>Il y a une erreur dans l'onglet Réglage accél. / décél.</translation>
    </message>
    <message id="IDS_ACCELDECELERR2">
        <source>Please correct this and then apply changes</source>
        <translation>Veuillez le corriger puis appliquer les modifications</translation>
    </message>
    <message id="IDS_MFD_CAN">
        <source>MFD CAN Settings</source>
        <translation>Réglages CAN du MFD</translation>
    </message>
    <message id="IDS_MFD_CANTCREATE">
        <source>Can't create </source>
        <translation>Impossible de créer </translation>
    </message>
    <message id="IDS_CANTLOADMFD">
        <source>Cannot load config file</source>
        <translation>Impossible de charger le fichier de configuration</translation>
    </message>
    <message id="IDS_MFD_CONFIG">
        <source>MFD Config Display Settings</source>
        <translation>Réglages d'affichage du MFD</translation>
    </message>
    <message id="IDS_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>Réglages écran 1 du MFD</translation>
    </message>
    <message id="IDS_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>Réglages écran 2 du MFD</translation>
    </message>
    <message id="IDS_DOWNLOADWITHOUTSAVING">
        <source>Data has changed if you continue the changes will not be saved to the config file, proceed?</source>
        <translation>Les données ont changé ; si vous continuez, les modifications ne seront pas enregistrées dans le fichier de configuration. Continuer ?</translation>
    </message>
    <message id="IDS_ENTERNEWVALUE">
        <source>Please enter new value</source>
        <translation>Veuillez saisir la nouvelle valeur</translation>
    </message>
    <message id="IDS_INPUTERROR">
        <source>Data entered is not a valid number</source>
        <translation>La donnée saisie n'est pas un nombre valide</translation>
    </message>
    <message id="IDS_MFD_KMH">
        <source>kmh</source>
        <translation>km/h</translation>
    </message>
    <message id="IDS_MFD_LAP">
        <source>MFD Lap Timing Settings</source>
        <translation>Réglages chronométrage au tour du MFD</translation>
    </message>
    <message id="IDS_LAP_NUMBER">
        <source>Lap Number</source>
        <translation>Numéro de tour</translation>
    </message>
    <message id="IDS_LAP_TIME">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="IDS_MFD_DISP1">
        <source>MFD Screen 1 Settings</source>
        <translation>Réglages écran 1 du MFD</translation>
    </message>
    <message id="IDS_MFD_DISP2">
        <source>MFD Screen 2 Settings</source>
        <translation>Réglages écran 2 du MFD</translation>
    </message>
    <message id="IDS_MFDERROR">
        <source>An erroror occurred whilst downloading MFD settings</source>
        <translation>Une erreur s'est produite lors de l'envoi des réglages du MFD</translation>
    </message>
    <message id="IDS_MFDVER_ERR">
        <source>The firmware inside the MFD is an older version</source>
        <translation>Le micrologiciel du MFD est une ancienne version</translation>
    </message>
    <message id="IDS_MFDVER_ERR2">
        <source>and cannot be used with this software.</source>
        <translation>et ne peut pas être utilisé avec ce logiciel.</translation>
    </message>
    <message id="IDS_MFDVER_ERR3">
        <source>Please upgrade your MFD to the latest firmware version</source>
        <translation>Veuillez mettre à jour le micrologiciel de votre MFD</translation>
    </message>
    <message id="IDS_MFD_MPH">
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message id="IDS_PARAM_NAMES">
        <source>MFD Param Names</source>
        <translation>Noms des paramètres du MFD</translation>
    </message>
    <message id="IDS_PARAMETERLISTDIFFERS">
        <source>The parameter list stored in config diffwers to that stored in MFD</source>
        <translation>La liste des paramètres du fichier diffère de celle du MFD</translation>
    </message>
    <message id="IDS_PLEASEUPGRADE">
        <source>Please upgrade your version of ZAVO Tools</source>
        <translation>Veuillez mettre à jour votre version de ZAVO Tools</translation>
    </message>
    <message id="IDS_PRESETTESTS">
        <source>Preset Tests</source>
        <translation>Tests prédéfinis</translation>
    </message>
    <message id="IDS_READMFD">
        <source>MFD Info</source>
        <translation>Infos MFD</translation>
    </message>
    <message id="IDS_TARGET">
        <source>MFD Target Graph Settings</source>
        <translation>Réglages du graphique cible du MFD</translation>
    </message>
    <message id="IDS_UNABLETOUPDATEPARAMS">
        <source>Unable to update the parameters being displayed</source>
        <translation>Impossible de mettre à jour les paramètres affichés</translation>
    </message>
    <message id="IDS_UPDATINGMFD">
        <source>Updating MFD Data</source>
        <translation>Mise à jour des données du MFD</translation>
    </message>
    <message id="IDS_MFD_WARNINGDATACHANGED">
        <source>Data has changed if you continue you will lose changes, proceed?</source>
        <translation>Les données ont changé ; si vous continuez, les modifications seront perdues. Continuer ?</translation>
    </message>
    <message id="IDS_OPTION_UNAVAILABLE">
        <source>This option is unavailable with your current version of MFD firmware.  Please upgrade your MFD firmware if you require this option</source>
        <translation>Cette option n'est pas disponible avec la version actuelle du micrologiciel du MFD.  Veuillez le mettre à jour si vous avez besoin de cette option</translation>
    </message>
    <message id="IDS_MFDBADNUMBER">
        <source>A setting inside the MFD is not a number; the MFD settings cannot be shown</source>
        <translation>Un réglage du MFD n'est pas un nombre ; les réglages du MFD ne peuvent pas être affichés</translation>
    </message>
    <message id="IDS_MFDFILEDAMAGED">
        <source>The MFD settings in this file are damaged; nothing was loaded:</source>
        <translation>Les réglages MFD de ce fichier sont endommagés ; rien n'a été chargé :</translation>
    </message>
    <message id="IDS_MFDTARGETRANGE">
        <source>The MFD shows at most 5 characters: enter a number from -9999 to 99999</source>
        <translation>Le MFD affiche au plus 5 caractères : saisissez un nombre de -9999 à 99999</translation>
    </message>
    <message id="IDS_MFDLOGGERSECTION">
        <source>The logger settings of this file cannot be loaded; nothing was loaded</source>
        <translation>Les réglages de l'enregistreur de ce fichier ne peuvent pas être chargés ; rien n'a été chargé</translation>
    </message>
    <message id="IDS_LOGRATEWARNING">
        <source>(This should be 20 Hz for normal operation)</source>
        <translation>(Devrait être 20 Hz en fonctionnement normal)</translation>
    </message>
    <message id="IDS_ZVLLOGRATEWARNING">
        <source>(This should be 100 Hz for normal operation)</source>
        <translation>(Devrait être 100 Hz en fonctionnement normal)</translation>
    </message>
    <message id="IDS_LOGONLYWHENMOVINGITEM">
        <source>Only When Moving</source>
        <translation>Seulement en mouvement</translation>
    </message>
    <message id="IDS_LOGCONTINUOUSLY">
        <source>Continuously</source>
        <translation>En continu</translation>
    </message>
    <message id="IDS_CANTXIDENT">
        <source>CAN Tx Ident</source>
        <translation>Ident. émission CAN</translation>
    </message>
    <message id="IDS_FORMAT">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="IDS_HEXADECIMAL">
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message id="IDS_DECIMAL">
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message id="IDS_SENDGPSMESSAGE">
        <source>Send message to GPS board</source>
        <translation>Envoyer le message au récepteur GPS</translation>
    </message>
    <message id="IDS_DGPSDISABLE_ITEM">
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message id="IDS_ENABLESBAS_ITEM">
        <source>Enable SBAS</source>
        <translation>Activer SBAS</translation>
    </message>
    <message id="IDS_ENABLEBASESTATION_ITEM">
        <source>Enable Local (BaseStation)</source>
        <translation>Activer local (station de base)</translation>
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
        <translation>Désactivation du DGPS</translation>
    </message>
    <message id="IDS_ENABLINGDGPS">
        <source>Enabling DGPS</source>
        <translation>Activation du DGPS</translation>
    </message>
    <message id="IDS_ENABLINGBASESTATION">
        <source>Enabling corrections from Basestation</source>
        <translation>Activation des corrections de la station de base</translation>
    </message>
    <message id="IDS_TEXTTOOLONG">
        <source>The text is too long: at most 255 characters can be sent to the receiver</source>
        <translation>Le texte est trop long : 255 caractères au plus peuvent être envoyés au récepteur</translation>
    </message>
    <message id="IDS_CANTXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Identifiants émission</translation>
    </message>
    <message id="IDS_VESKSETUP">
        <source>ZAVO Vesk Setup</source>
        <translation>Configuration ZAVO Vesk</translation>
    </message>
    <message id="IDS_KASETUP">
        <source>ZAVO KA Set-up</source>
        <translation>Configuration ZAVO KA</translation>
    </message>
    <message id="IDS_TDLBOX_CAPTION">
        <source>Tindrel</source>
        <translation>Tindrel</translation>
    </message>
    <message id="IDS_TDLBOX_INFO">
        <source>Tindrel Info</source>
        <translation>Infos Tindrel</translation>
    </message>
    <message id="IDS_TDLBOXTIMEDATE">
        <source>Tindrel Date / Time :</source>
        <translation>Date / heure Tindrel :</translation>
    </message>
    <message id="IDS_GPSFORMAT_GROUP">
        <source>GPS Message Format</source>
        <translation>Format des messages GPS</translation>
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
        <translation>Débit série (Hertz)</translation>
    </message>
    <message id="IDS_SERIALRATEWARNING">
        <source>(Serial Rate cannot be greater than log rate)</source>
        <translation>(Le débit série ne peut dépasser la fréquence d'enregistrement)</translation>
    </message>
    <message id="IDS_SERIALRATEINVALID">
        <source>Serial Rate is not valid</source>
        <translation>Le débit série n'est pas valide</translation>
    </message>
    <message id="IDS_SPEEDLEVEL">
        <source>Speed Level</source>
        <translation>Niveau vitesse</translation>
    </message>
    <message id="IDS_POSITIONLEVEL">
        <source>Position Level</source>
        <translation>Niveau position</translation>
    </message>
    <message id="IDS_GPSOPTIMISATIONFAIL">
        <source>An error ocurred whilst setting GPS optimisation level</source>
        <translation>Une erreur est survenue lors du réglage de l'optimisation GPS</translation>
    </message>
    <message id="IDS_SETSMOOTHFAIL">
        <source>An error ocurred whilst setting GPS smooth levels</source>
        <translation>Une erreur est survenue lors du réglage des niveaux de lissage GPS</translation>
    </message>
    <message id="IDS_XTDID">
        <source>Xtd ID</source>
        <translation>ID étendu</translation>
    </message>
    <message id="IDS_CALIBRATE">
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message id="IDS_CANCONFIG_TAB">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_CHOOSECONDITIONFOROPTION">
        <source>Choose a condition for option</source>
        <translation>Choisissez une condition pour l'option</translation>
    </message>
    <message id="IDS_IMUFIRMWARE">
        <source>IMU Kalman Filter requires IMU firmware V1.25 or higher. Detected IMU firmware is V</source>
        <translation>Le filtre de Kalman IMU exige le micrologiciel IMU V1.25 ou plus récent. Micrologiciel IMU détecté : V</translation>
    </message>
    <message id="IDS_IMULOGRATE">
        <source>Log rate must be set to 100Hz when using IMU Kalman Filter; resetting to 100Hz.</source>
        <translation>La fréquence d'enregistrement doit être de 100Hz avec le filtre de Kalman IMU ; retour à 100Hz.</translation>
    </message>
    <message id="IDS_IMU_VEHSEP">
        <source>The IMU Kalman filter needs a 100 Hz log rate and cannot be used with vehicle separation: it is switched off.</source>
        <translation>Le filtre de Kalman IMU exige une fréquence d'enregistrement de 100Hz et ne peut pas servir avec la séparation de véhicules : il est désactivé.</translation>
    </message>
    <message id="IDS_INTADCAL_CALIBRATING">
        <source>Calibrating Internal AD</source>
        <translation>Étalonnage des A/N internes</translation>
    </message>
    <message id="IDS_INTADCAL_CHANNELS">
        <source>Channels - </source>
        <translation>Voies - </translation>
    </message>
    <message id="IDS_INTADCAL_COMPLETE">
        <source>Calibration Complete</source>
        <translation>Étalonnage terminé</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER12">
        <source>Enter actual 12 volts value</source>
        <translation>Entrez la valeur réelle des 12 volts</translation>
    </message>
    <message id="IDS_INTADCAL_ENTER5">
        <source>Enter actual 5 volts value</source>
        <translation>Entrez la valeur réelle des 5 volts</translation>
    </message>
    <message id="IDS_INTADCAL_FAILED">
        <source>Calibration Failed</source>
        <translation>Échec de l'étalonnage</translation>
    </message>
    <message id="IDS_INTADCAL_HAVEFAILED">
        <source> have failed calibration</source>
        <translation> ont échoué à l'étalonnage</translation>
    </message>
    <message id="IDS_INTADCAL_INCOMPLETE">
        <source>Calibration incomplete: the logger did not take every value of channel </source>
        <translation>Étalonnage incomplet : l'enregistreur n'a pas accepté toutes les valeurs de la voie </translation>
    </message>
    <message id="IDS_INTADCAL_NORESPONSE">
        <source>No response from ZAVO LO</source>
        <translation>Pas de réponse du ZAVO LO</translation>
    </message>
    <message id="IDS_INTADCAL_NOTANUMBER">
        <source>Exiting Calibration - value entered was not a valid number</source>
        <translation>Fin de l'étalonnage - la valeur saisie n'est pas un nombre valide</translation>
    </message>
    <message id="IDS_INTADCAL_NOTWRITTEN">
        <source>Equal readings at 5 and 12 volts give no calibration; nothing was written for channels </source>
        <translation>Des lectures égales à 5 et 12 volts ne donnent pas d'étalonnage ; rien n'a été écrit pour les voies </translation>
    </message>
    <message id="IDS_INTADCAL_USEANYWAY">
        <source>Do you wish to use these values anyway</source>
        <translation>Voulez-vous quand même utiliser ces valeurs</translation>
    </message>
    <message id="IDS_INTADCAL_WRITING">
        <source>Writing Calibration values to ZAVO</source>
        <translation>Écriture des valeurs d'étalonnage dans le ZAVO</translation>
    </message>
    <message id="IDS_INTERNALAD_TAB">
        <source>Internal AD </source>
        <translation>A/N internes </translation>
    </message>
    <message id="IDS_ISNOTAVALIDNUMBER">
        <source>is not a valid number</source>
        <translation>n'est pas un nombre valide</translation>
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
        <translation>Voie</translation>
    </message>
    <message id="IDS_LOGOPTIONS_CONDITION">
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message id="IDS_LOGOPTIONS_USED">
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message id="IDS_LOGOPTIONS_VALUE">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="IDS_OPT_HIGHDYNAMICS">
        <source>High dynamics</source>
        <translation>Dynamique élevée</translation>
    </message>
    <message id="IDS_OPT_LOWDYNAMICS">
        <source>Low dynamics</source>
        <translation>Dynamique faible</translation>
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
        <translation>Pour activer le mode RTK, la fréquence d'enregistrement doit être de 50 Hz ou moins</translation>
    </message>
    <message id="IDS_RTK_NEEDS50HZ2">
        <source>Please modify the Log Rate before enabling RTK mode</source>
        <translation>Veuillez modifier la fréquence d'enregistrement avant d'activer le mode RTK</translation>
    </message>
    <message id="IDS_RTK_NO100HZ">
        <source>In order to set Log Rate to 100 Hz you need to disable RTK mode</source>
        <translation>Pour régler la fréquence d'enregistrement à 100 Hz, il faut désactiver le mode RTK</translation>
    </message>
    <message id="IDS_RTK_NO100HZ2">
        <source>Please disable RTK mode before selecting 100 Hz Log Rate</source>
        <translation>Veuillez désactiver le mode RTK avant de choisir 100 Hz</translation>
    </message>
    <message id="IDS_SATELLITES">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_SSwithSlip_SETUP">
        <source>ZVS-RN Set-up</source>
        <translation>Configuration ZVS-RN</translation>
    </message>
    <message id="IDS_TRIGEVENTTIME">
        <source>Trigger Event Time</source>
        <translation>Heure de l'événement déclencheur</translation>
    </message>
    <message id="IDS_TXIDENT_TAB">
        <source>Tx Identifiers</source>
        <translation>Identifiants Tx</translation>
    </message>
    <message id="IDS_USEIMU">
        <source>Use IMU</source>
        <translation>Utiliser l'IMU</translation>
    </message>
    <message id="IDS_VALUEFOROPTION">
        <source>Value for option</source>
        <translation>La valeur de l'option</translation>
    </message>
    <message id="IDS_VEHSEP_LOCAL">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="IDS_VEHSEP_MODE">
        <source>Vehicle Separation Mode</source>
        <translation>Mode séparation de véhicules</translation>
    </message>
    <message id="IDS_VEHSEP_NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK">
        <source>This unit does not have RTK capability.</source>
        <translation>Cet appareil n'a pas la fonction RTK.</translation>
    </message>
    <message id="IDS_VEHSEP_NORTK2">
        <source>Please select an available DGPS mode</source>
        <translation>Veuillez choisir un mode DGPS disponible</translation>
    </message>
    <message id="IDS_VEHSEP_REMOTE">
        <source>Remote</source>
        <translation>Distant</translation>
    </message>
    <message id="IDS_VEHSEP_STATIC">
        <source>Static Point</source>
        <translation>Point fixe</translation>
    </message>
    <message id="IDS_VEHSEP_TAB">
        <source>Vehicle Separation</source>
        <translation>Séparation de véhicules</translation>
    </message>
    <message id="IDS_VEHSEP_WRITEFAIL">
        <source>An error occurred trying to write vehicle separation CAN data</source>
        <translation>Une erreur s'est produite lors de l'écriture des données CAN de séparation de véhicules</translation>
    </message>
    <message id="IDS_VEL">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_ZVLLOGOPTIONS_CAPTION">
        <source>ZAVO LO Log Options</source>
        <translation>Options d'enregistrement ZAVO LO</translation>
    </message>
    <message id="IDS_ZVLRP_SETUP">
        <source>ZAVO LORP Set-up</source>
        <translation>Configuration ZAVO LORP</translation>
    </message>
    <message id="IDS_ZVL_SETUP">
        <source>ZAVO LO Set-up</source>
        <translation>Configuration ZAVO LO</translation>
    </message>
    <message id="IDS_SLIPOFFSET">
        <source>Slip Offset</source>
        <translation>Décalage de dérive</translation>
    </message>
    <message id="IDS_SEPARATION">
        <source>Separation</source>
        <translation>Séparation</translation>
    </message>
    <message id="IDS_ANTENNASWAPPED">
        <source>Antenna are swapped</source>
        <translation>Les antennes sont inversées</translation>
    </message>
    <message id="IDS_ANTENNANOTSWAPPED">
        <source>Antenna are not swapped</source>
        <translation>Les antennes ne sont pas inversées</translation>
    </message>
    <message id="IDS_ZVSRNVELSMOOTH">
        <source>Speed Smooth -</source>
        <translation>Lissage vitesse -</translation>
    </message>
    <message id="IDS_ZVSRNSLIPSMOOTH">
        <source>Slip Smooth -</source>
        <translation>Lissage dérive -</translation>
    </message>
    <message id="IDS_LEVELYES">
        <source>Level - Yes</source>
        <translation>Niveau - Oui</translation>
    </message>
    <message id="IDS_LEVELNO">
        <source>Level - No</source>
        <translation>Niveau - Non</translation>
    </message>
    <message id="IDS_LEVELUNKNOWN">
        <source>Level - ----</source>
        <translation>Niveau - ----</translation>
    </message>
    <message id="IDS_PITCHOFFSET">
        <source>Pitch Offset</source>
        <translation>Décalage de tangage</translation>
    </message>
    <message id="IDS_GYROENABLED">
        <source>Gyro enabled</source>
        <translation>Gyroscope activé</translation>
    </message>
    <message id="IDS_GYRONOTENABLED">
        <source>Gyro not enabled</source>
        <translation>Gyroscope non activé</translation>
    </message>
    <message id="IDS_PITCHSMOOTH">
        <source>Pitch Smooth -</source>
        <translation>Lissage tangage -</translation>
    </message>
    <message id="IDS_OPCONFIG_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDS_OPCONFIG_APPLY">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSE">
        <source>Close Output Configure</source>
        <translation>Fermer la configuration des sorties</translation>
    </message>
    <message id="IDS_OPCONFIG_CONTINUE">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="IDS_OPCONFIG_TESTCLOSE">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="IDS_OPCONFIG_CHANGED">
        <source>Settings have changed</source>
        <translation>Les réglages ont changé</translation>
    </message>
    <message id="IDS_OPCONFIG_CLOSEANYWAY">
        <source>Do you wish to close without saving?</source>
        <translation>Voulez-vous fermer sans enregistrer ?</translation>
    </message>
    <message id="IDS_OPCONFIG_DOWNLOADFAIL">
        <source>An erroror occurred whilst downloading output configure settings</source>
        <translation>Erreur lors de l'envoi de la configuration des sorties</translation>
    </message>
    <message id="IDS_OPCONFIG_RECEIVERFAIL">
        <source>The GPS receiver did not answer the output message command</source>
        <translation>Le récepteur GPS n'a pas répondu à la commande de message</translation>
    </message>
    <message id="IDS_OPCONFIG_SETVALUEFAIL">
        <source>Failed to set new value</source>
        <translation>Échec du réglage de la nouvelle valeur</translation>
    </message>
    <message id="IDS_ZVLOPCONFIG_CAPTION">
        <source>ZAVO L -  Output Configure</source>
        <translation>ZAVO L -  Configuration des sorties</translation>
    </message>
    <message id="IDS_OPCONFIG_FREQGROUP">
        <source>Frequency Settings</source>
        <translation>Réglages de fréquence</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEGROUP">
        <source>Analogue Settings</source>
        <translation>Réglages analogiques</translation>
    </message>
    <message id="IDS_OPCONFIG_PPM">
        <source>Pulses Per Meter</source>
        <translation>Impulsions par mètre</translation>
    </message>
    <message id="IDS_OPCONFIG_MAXVEL">
        <source>Max Velocity</source>
        <translation>Vitesse max</translation>
    </message>
    <message id="IDS_OPCONFIG_KHZ">
        <source>Khz</source>
        <translation>kHz</translation>
    </message>
    <message id="IDS_OPCONFIG_MINSPEED">
        <source>Min Speed Before Output</source>
        <translation>Vitesse min avant sortie</translation>
    </message>
    <message id="IDS_OPCONFIG_VOLTS">
        <source>Volts</source>
        <translation>Volts</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE1">
        <source>Analogue 1</source>
        <translation>Analogique 1</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUE2">
        <source>Analogue 2</source>
        <translation>Analogique 2</translation>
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
        <translation>0 volt = </translation>
    </message>
    <message id="IDS_OPCONFIG_LEVELGROUP">
        <source>Level Settings</source>
        <translation>Réglages de niveau</translation>
    </message>
    <message id="IDS_OPCONFIG_CONDITION">
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message id="IDS_OPCONFIG_VALUE">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="IDS_OPCONFIG_HYSTERESIS">
        <source>Hysteresis Value</source>
        <translation>Valeur d'hystérésis</translation>
    </message>
    <message id="IDS_OPCONFIG_TOLERANCE">
        <source>Tolerance Value</source>
        <translation>Valeur de tolérance</translation>
    </message>
    <message id="IDS_OPCONFIG_ANALOGUEINVALID">
        <source>Analogue settings are invalid, please correct</source>
        <translation>Réglages analogiques invalides, veuillez corriger</translation>
    </message>
    <message id="IDS_OPCONFIG_AN1INVALID">
        <source>Analogue 1 settings are invalid.</source>
        <translation>Réglages de l'analogique 1 invalides.</translation>
    </message>
    <message id="IDS_OPCONFIG_AN2INVALID">
        <source>Analogue 2 settings are invalid.</source>
        <translation>Réglages de l'analogique 2 invalides.</translation>
    </message>
    <message id="IDS_OPCONFIG_5VABOVE0V">
        <source>5 volts value must be greater than 0 volts value</source>
        <translation>La valeur à 5 volts doit être supérieure à la valeur à 0 volt</translation>
    </message>
    <message id="IDS_OPSRC_SPEED">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="IDS_OPSRC_HEADING">
        <source>Heading</source>
        <translation>Cap</translation>
    </message>
    <message id="IDS_OPSRC_HEIGHT">
        <source>Height</source>
        <translation>Altitude</translation>
    </message>
    <message id="IDS_OPSRC_VERTVEL">
        <source>Vertical Velocity</source>
        <translation>Vitesse verticale</translation>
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
        <translation>degrés</translation>
    </message>
    <message id="IDS_LVL_SATELLITES">
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message id="IDS_LVL_UTC">
        <source>UTC Time</source>
        <translation>Heure UTC</translation>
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
        <translation>Vitesse verticale</translation>
    </message>
    <message id="IDS_LVL_BRAKESTOP">
        <source>Brakestop Distance</source>
        <translation>Distance de freinage</translation>
    </message>
    <message id="IDS_LVL_ACCDIST">
        <source>Accumulated Distance</source>
        <translation>Distance cumulée</translation>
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
        <translation>Vitesse de lacet</translation>
    </message>
    <message id="IDS_LVL_IMUSTATUS">
        <source>IMU Kalman Filter Status (ZVLe Only)</source>
        <translation>État du filtre de Kalman IMU (ZVLe seulement)</translation>
    </message>
    <message id="IDS_LVL_SOLUTION">
        <source>Solution Type</source>
        <translation>Type de solution</translation>
    </message>
    <message id="IDS_LVL_VELQUALITY">
        <source>Velocity Quality</source>
        <translation>Qualité de vitesse</translation>
    </message>
    <message id="IDS_LVL_TRIGGER">
        <source>Trigger Event Time</source>
        <translation>Heure de déclenchement</translation>
    </message>
    <message id="IDS_LVL_LOGGINGSTATE">
        <source>Logging State</source>
        <translation>État d'enregistrement</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN1">
        <source>Your ZAVO is about to enter a special mode.</source>
        <translation>Votre ZAVO va passer dans un mode spécial.</translation>
    </message>
    <message id="IDS_ZVLTEST_WARN2">
        <source>In this mode you can force the SOURCE output to </source>
        <translation>Dans ce mode vous pouvez forcer la sortie SOURCE à </translation>
    </message>
    <message id="IDS_OPTEST_VWARN2">
        <source>In this mode you can force the VELOCITY output to </source>
        <translation>Dans ce mode vous pouvez forcer la sortie VITESSE à </translation>
    </message>
    <message id="IDS_ZVLTEST_WARN3">
        <source>a required value.</source>
        <translation>une valeur voulue.</translation>
    </message>
    <message id="IDS_OPTEST_WARN4">
        <source>This allows you to check the ANALOGUE and DIGITAL </source>
        <translation>Cela permet de vérifier que les sorties ANALOGIQUE et NUMÉRIQUE </translation>
    </message>
    <message id="IDS_OPTEST_WARN5">
        <source>outputs are performing as expected.</source>
        <translation>fonctionnent comme prévu.</translation>
    </message>
    <message id="IDS_OPTEST_WARN6">
        <source>Do you wish to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message id="IDS_ZVLTEST_VALUE">
        <source>Value Required</source>
        <translation>Valeur voulue</translation>
    </message>
    <message id="IDS_ZVLTEST_NOTVALID">
        <source>Value Entered is not Valid, please enter a valid number</source>
        <translation>La valeur saisie n'est pas valide, veuillez saisir un nombre valide</translation>
    </message>
    <message id="IDS_OPTEST_VELOCITY">
        <source>Velocity Required</source>
        <translation>Vitesse voulue</translation>
    </message>
    <message id="IDS_OPTEST_UNITS">
        <source>Units</source>
        <translation>Unités</translation>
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
        <translation>nœuds</translation>
    </message>
    <message id="IDS_OPTEST_CLOSING">
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
    <message id="IDS_ZAVOTYPE_UNKNOWN">
        <source>Invalid ZAVO data</source>
        <translation>Données ZAVO non valides</translation>
    </message>
    <message id="IDS_ZAVOTYPE_ERR">
        <source>ZAVO data is not for the type of ZAVO you are currently connected to</source>
        <translation>Les données ZAVO ne correspondent pas au type de ZAVO actuellement connecté</translation>
    </message>
    <message id="IDS_CONFIG_INTADREAD">
        <source>Internal A/D channel %1 could not be read from the ZAVO: the settings were not saved</source>
        <translation>Le canal A/N interne %1 n'a pas pu être lu dans le ZAVO : les paramètres n'ont pas été enregistrés</translation>
    </message>
    <message id="IDS_CONFIG_INTADWRITE">
        <source>Internal A/D channel %1 could not be written to the ZAVO</source>
        <translation>Le canal A/N interne %1 n'a pas pu être écrit dans le ZAVO</translation>
    </message>
    <message id="IDS_CONFIG_VCIWRITE">
        <source>Channel %1 of the internal vehicle CAN module could not be written</source>
        <translation>Le canal %1 du module CAN véhicule interne n'a pas pu être écrit</translation>
    </message>
    <message id="IDS_SLIPSRC_LATACC">
        <source>Lateral Acceleration</source>
        <translation>Accélération latérale</translation>
    </message>
    <message id="IDS_SLIPSRC_LONGACC">
        <source>Longitudinal Acceleration</source>
        <translation>Accélération longitudinale</translation>
    </message>
    <message id="IDS_SLIPSRC_SLIP">
        <source>Slip Angle</source>
        <translation>Angle de dérive</translation>
    </message>
    <message id="IDS_SLIPSRC_PITCH">
        <source>Pitch Angle</source>
        <translation>Angle de tangage</translation>
    </message>
    <message id="IDS_SLIPSRC_ROLL">
        <source>Roll Angle</source>
        <translation>Angle de roulis</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ1">
        <source>Frequency 1</source>
        <translation>Fréquence 1</translation>
    </message>
    <message id="IDS_SLIPOP_FREQ2">
        <source>Frequency 2</source>
        <translation>Fréquence 2</translation>
    </message>
    <message id="IDS_SLIPOP_MAXSPEED">
        <source>Max Speed</source>
        <translation>Vitesse max</translation>
    </message>
    <message id="IDS_SLIPOP_MAX">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="IDS_SLIPOP_MINVALUE">
        <source>Min Value Before Output</source>
        <translation>Valeur min avant sortie</translation>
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
        <translation>Les réglages de fréquence ne sont pas valides, veuillez corriger</translation>
    </message>
    <message id="IDS_RNTEST_WARN1">
        <source>Your unit is about to enter a special mode.  In this mode you can force the SOURCE </source>
        <translation>Votre appareil va passer dans un mode spécial.  Dans ce mode vous pouvez forcer la sortie SOURCE </translation>
    </message>
    <message id="IDS_RNTEST_WARN2">
        <source>output to a required value.</source>
        <translation>à une valeur voulue.</translation>
    </message>
    <message id="IDS_RNTEST_WARN3">
        <source>This allows you to check the ANALOGUE and DIGITAL  outputs are performing as </source>
        <translation>Ceci permet de vérifier que les sorties ANALOGIQUES et NUMÉRIQUES  fonctionnent comme </translation>
    </message>
    <message id="IDS_RNTEST_WARN4">
        <source>expected.</source>
        <translation>prévu.</translation>
    </message>
    <message id="IDS_RNTEST_ENABLINGGPS">
        <source>Enabling GPS</source>
        <translation>Activation du GPS</translation>
    </message>
    <message id="IDS_RNTEST_DISABLINGGPS">
        <source>Disabling GPS</source>
        <translation>Désactivation du GPS</translation>
    </message>
    <message id="IDS_SLIPMODULE_READFAIL">
        <source>The output settings of the module in slot %1 could not be read from address %2 (%3 bytes missing); the outputs those bytes belong to keep the values shown before.</source>
        <translation>Les réglages des sorties du module de l'emplacement %1 n'ont pas pu être lus à partir de l'adresse %2 (%3 octets manquants) ; les sorties concernées gardent les valeurs affichées auparavant.</translation>
    </message>
    <message id="IDS_SLIPMODULE_WRITEFAIL">
        <source>The output settings could not be written to the module in slot %1 at address %2; the bytes after it were not written and the module may hold a mix of old and new settings.</source>
        <translation>Les réglages des sorties n'ont pas pu être écrits dans le module de l'emplacement %1 à l'adresse %2 ; les octets suivants n'ont pas été écrits et le module peut contenir un mélange d'anciens et de nouveaux réglages.</translation>
    </message>
    <message id="IDS_SLIPMODULE_TESTFAIL">
        <source>The module in slot %1 did not take the test value at address %2</source>
        <translation>Le module de l'emplacement %1 n'a pas pris la valeur de test à l'adresse %2</translation>
    </message>
    <message id="IDS_GPS2_FWREVISION">
        <source>Requesting GPS 2 F/W Revision</source>
        <translation>Demande de la révision du GPS 2</translation>
    </message>
    <message id="IDS_GPS2_INFORMATION">
        <source>Requesting GPS 2 Information</source>
        <translation>Demande des informations du GPS 2</translation>
    </message>
    <message id="IDS_GPS2_REVISION">
        <source>Revision :</source>
        <translation>Révision :</translation>
    </message>
    <message id="IDS_ROLLSMOOTH">
        <source>Roll Smooth -</source>
        <translation>Lissage roulis -</translation>
    </message>
    <message id="IDS_ROLLOFFSET">
        <source>Roll Offset</source>
        <translation>Décalage roulis</translation>
    </message>
    <message id="IDS_CANPORT">
        <source>CAN Port</source>
        <translation>Port CAN</translation>
    </message>
    <message id="IDS_RS232PORT">
        <source>RS232 Port</source>
        <translation>Port RS232</translation>
    </message>
    <message id="IDS_CHECKINGRTKMODE">
        <source>Checking RTK mode</source>
        <translation>Vérification du mode RTK</translation>
    </message>
    <message id="IDS_SETTINGGPSOPTIMISATION">
        <source>Setting GPS optimisation</source>
        <translation>Réglage de l'optimisation GPS</translation>
    </message>
    <message id="IDS_VCIDB_NOTREAD">
        <source>The database %1 could not be read (%2); nothing was loaded.</source>
        <translation>La base de données %1 n'a pas pu être lue (%2) ; rien n'a été chargé.</translation>
    </message>
    <message id="IDS_DISPLAYREFUSED">
        <source>The display did not accept the request.</source>
        <translation>L'afficheur n'a pas accepté la demande.</translation>
    </message>
    <message id="IDS_DISPLAYNOANSWER">
        <source>The display did not answer.</source>
        <translation>L'afficheur n'a pas répondu.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYREADERR">
        <source>The settings of the graph display could not be read; the values shown are not the display's.</source>
        <translation>Les réglages de l'afficheur graphique n'ont pas pu être lus ; les valeurs affichées ne sont pas celles de l'afficheur.</translation>
    </message>
    <message id="IDS_GRAPHDISPLAYWRITEERR">
        <source>The settings could not be written to the graph display:</source>
        <translation>Les réglages n'ont pas pu être écrits dans l'afficheur graphique :</translation>
    </message>
    <message id="IDS_FASTVERIFY_FAIL">
        <source>Read back after writing, the unit's memory differs from what was written at address $%1.</source>
        <translation>Relue après l'écriture, la mémoire de l'unité diffère de ce qui a été écrit à l'adresse $%1.</translation>
    </message>
    <message id="IDS_CMS_WRONGSIZE">
        <source>After its header line it holds %1 bytes of settings, where a module's settings are %2 bytes.</source>
        <translation>Après sa ligne d'en-tête, il contient %1 octets de réglages, alors que les réglages d'un module font %2 octets.</translation>
    </message>
    <message id="IDS_NOTESTFOUND">
        <source>No test was found in this file with the current test set-up.</source>
        <translation>Aucun test n&apos;a été trouvé dans ce fichier avec la configuration de test actuelle.</translation>
    </message>
    <message id="IDS_AUTOSAVE_UNSAVED">
        <source>Tests of this run whose results were not auto-saved: %1</source>
        <translation>Tests de cette série dont les résultats n'ont pas été enregistrés automatiquement : %1</translation>
    </message>
    <message id="IDS_CFG_CANNOTCREATEDIR">
        <source>cannot create directory</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message id="IDS_CFG_ERRORASSIGNING">
        <source>error assigning file</source>
        <translation>erreur d'affectation du fichier</translation>
    </message>
    <message id="IDS_WBPART_CHANNELS">
        <source>the channels to log</source>
        <translation>les voies à enregistrer</translation>
    </message>
    <message id="IDS_WBPART_MODULEWORD">
        <source>the module bus settings</source>
        <translation>les réglages du bus des modules</translation>
    </message>
    <message id="IDS_WBPART_LOGRATE">
        <source>the log rate</source>
        <translation>la fréquence d'enregistrement</translation>
    </message>
    <message id="IDS_WBPART_STOPDELAY">
        <source>the stop logging delay</source>
        <translation>le délai d'arrêt de l'enregistrement</translation>
    </message>
    <message id="IDS_WBPART_CANMODE">
        <source>the CAN bus mode</source>
        <translation>le mode du bus CAN</translation>
    </message>
    <message id="IDS_WBPART_CANTXIDENTS">
        <source>the CAN transmit identifiers</source>
        <translation>les identifiants d'émission CAN</translation>
    </message>
    <message id="IDS_WBPART_CANBAUD">
        <source>the CAN baud rate</source>
        <translation>le débit du bus CAN</translation>
    </message>
    <message id="IDS_WBPART_MODULEBUS">
        <source>the choice of the module bus</source>
        <translation>le choix du bus des modules</translation>
    </message>
    <message id="IDS_WBPART_LOGCONDITIONS">
        <source>the log conditions</source>
        <translation>les conditions d'enregistrement</translation>
    </message>
    <message id="IDS_WBPART_SERIALRATE">
        <source>the serial output rate</source>
        <translation>la fréquence de la sortie série</translation>
    </message>
    <message id="IDS_WBPART_KALMAN">
        <source>the Kalman filter</source>
        <translation>le filtre de Kalman</translation>
    </message>
    <message id="IDS_WBPART_SMOOTHING">
        <source>the GPS smoothing</source>
        <translation>le lissage GPS</translation>
    </message>
    <message id="IDS_WBPART_IMUKALMAN">
        <source>the inertial Kalman filter</source>
        <translation>le filtre de Kalman inertiel</translation>
    </message>
    <message id="IDS_WBPART_GPSFORMAT">
        <source>the GPS output format</source>
        <translation>le format de sortie GPS</translation>
    </message>
    <message id="IDS_WBPART_TERMINATION">
        <source>the CAN termination</source>
        <translation>la terminaison CAN</translation>
    </message>
    <message id="IDS_WBPART_CANRESTART">
        <source>the restart of the CAN bus</source>
        <translation>le redémarrage du bus CAN</translation>
    </message>
    <message id="IDS_WBPART_VEHICLESEPARATION">
        <source>the vehicle separation settings</source>
        <translation>les réglages de séparation des véhicules</translation>
    </message>
    <message id="IDS_WBPART_LEVELSOURCE">
        <source>the source of the level output</source>
        <translation>la source de la sortie de niveau</translation>
    </message>
    <message id="IDS_WRITEBACK_FAILEDNOPART">
        <source>The settings could not be written to the logger.</source>
        <translation>Les réglages n'ont pas pu être écrits dans l'enregistreur.</translation>
    </message>
    <message id="IDS_WRITEBACK_WRITTENPARTS">
        <source>Written: %1.</source>
        <translation>Écrit : %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_UNWRITTENPARTS">
        <source>Not written, or only in part: %1.</source>
        <translation>Non écrit, ou seulement en partie : %1.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTED">
        <source>The writing of the settings was aborted: the logger now holds only part of the new settings.</source>
        <translation>L'écriture des réglages a été interrompue : l'enregistreur ne contient plus qu'une partie des nouveaux réglages.</translation>
    </message>
    <message id="IDS_WRITEBACK_ABORTEDALLWRITTEN">
        <source>The set-up was aborted once the new settings were written: the logger holds all of them.</source>
        <translation>La configuration a été interrompue une fois les nouveaux réglages écrits : l'enregistreur les contient tous.</translation>
    </message>
    <message id="IDS_SETUP_READINCOMPLETE">
        <source>The logger's settings could not all be read, so the set-up is not opened: closing it would write values that were not read back to the logger. Check the connection to the logger and try again.</source>
        <translation>Les réglages de l'enregistreur n'ont pas pu être tous lus : la configuration n'est pas ouverte, car sa fermeture écrirait dans l'enregistreur des valeurs qui n'ont pas été lues. Vérifiez la connexion à l'enregistreur et réessayez.</translation>
    </message>
    <message id="IDS_SETUP_NOTREADPART">
        <source>This setting did not come: %1.</source>
        <translation>Ce réglage n'est pas parvenu : %1.</translation>
    </message>
    <message id="IDS_SETUP_READABORTED">
        <source>The reading of the settings was aborted: none of the logger's settings was changed.</source>
        <translation>La lecture des réglages a été interrompue : aucun réglage de l'enregistreur n'a été modifié.</translation>
    </message>
    <message id="IDS_WAITINGFORLOGGER">
        <source>Waiting for the logger</source>
        <translation>En attente de l'enregistreur</translation>
    </message>
    <message id="IDS_OUTPUTS_READFAIL">
        <source>The output settings could not be read from the logger, so the output configuration is not opened: values that were not read must not be applied. Check the connection to the logger and try again.</source>
        <translation>Les réglages des sorties n'ont pas pu être lus dans l'enregistreur : la configuration des sorties n'est pas ouverte, car des valeurs non lues ne doivent pas être appliquées. Vérifiez la connexion à l'enregistreur et réessayez.</translation>
    </message>
    <message id="IDS_UNKNOWNEDITION">
        <source>Unknown edition &quot;%1&quot;: the editions are 0 to 4.</source>
        <translation>Édition inconnue « %1 » : les éditions vont de 0 à 4.</translation>
    </message>
    <message id="IDS_CMD_USAGE">
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message id="IDS_CMD_OPTIONSWORD">
        <source>options</source>
        <translation>options</translation>
    </message>
    <message id="IDS_CMD_OPTIONS">
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message id="IDS_CMD_ARGUMENTS">
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message id="IDS_CMD_HELP">
        <source>Shows these options and ends.</source>
        <translation>Affiche ces options et se termine.</translation>
    </message>
    <message id="IDS_CMD_VERSION">
        <source>Shows the program's version and ends.</source>
        <translation>Affiche la version du programme et se termine.</translation>
    </message>
    <message id="IDS_CMD_UNKNOWNOPTION">
        <source>%1: unknown option %2</source>
        <translation>%1 : option inconnue %2</translation>
    </message>
    <message id="IDS_CMD_MISSINGVALUE">
        <source>%1: the option %2 needs a value</source>
        <translation>%1 : l'option %2 demande une valeur</translation>
    </message>
    <message id="IDS_CMD_UNEXPECTEDARGUMENT">
        <source>%1: unexpected argument %2</source>
        <translation>%1 : argument inattendu %2</translation>
    </message>
    <message id="IDS_CMD_TRYHELP">
        <source>"%1" lists the options.</source>
        <translation>« %1 » affiche les options.</translation>
    </message>
    <message id="IDS_CMD_FILE">
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message id="IDS_CMD_NUMBER">
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message id="IDS_CMD_ZT_ABOUT">
        <source>Loads, graphs and exports logged-data files and talks to a logger.</source>
        <translation>Charge, affiche en graphique et exporte les fichiers de données enregistrées et dialogue avec un enregistreur.</translation>
    </message>
    <message id="IDS_CMD_ZT_EDITION">
        <source>Starts edition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) or 4 (ZAVO Tools Pro).</source>
        <translation>Démarre l'édition 0 (ZAVO Tools), 1 (Kestrane Tools), 2 (Pellarmont Tools), 3 (UNDQ Tools) ou 4 (ZAVO Tools Pro).</translation>
    </message>
    <message id="IDS_CMD_ZT_FILE">
        <source>A file to open: logged data (.zav, .ksn), start/finish and split lines (.spl, .ksf) or text (.txt); a ZavoTools already running opens it.</source>
        <translation>Un fichier à ouvrir : données enregistrées (.zav, .ksn), lignes de départ/arrivée et intermédiaires (.spl, .ksf) ou texte (.txt) ; un ZavoTools déjà ouvert l'ouvre.</translation>
    </message>
    <message id="IDS_CMD_RZ_ABOUT">
        <source>Ravurazez: coastdown tests on a logger's live stream or from a logged-data file.</source>
        <translation>Ravurazez : essais de décélération en roue libre sur le flux en direct d'un enregistreur ou depuis un fichier de données enregistrées.</translation>
    </message>
    <message id="IDS_CMD_ZR_ABOUT">
        <source>ZoreRedar: aquaplaning tests on a logger's live stream.</source>
        <translation>ZoreRedar : essais d'aquaplaning sur le flux en direct d'un enregistreur.</translation>
    </message>
    <message id="IDS_CMD_OS_ABOUT">
        <source>Ostrelle: reads and writes the settings of one add-on module over a serial port.</source>
        <translation>Ostrelle : lit et écrit les réglages d'un module d'extension par un port série.</translation>
    </message>
    <message id="IDS_CMD_OS_FILE">
        <source>A module settings file (.cms) to load; an Ostrelle already running loads it.</source>
        <translation>Un fichier de réglages de module (.cms) à charger ; un Ostrelle déjà ouvert le charge.</translation>
    </message>
    <message id="IDS_MFDS_CAPTION">
        <source>MFD Setup</source>
        <translation>Réglage de l'afficheur</translation>
    </message>
    <message id="IDS_MFDS_LOADCONFIG">
        <source>Load Config</source>
        <translation>Charger la config</translation>
    </message>
    <message id="IDS_MFDS_SAVECONFIG">
        <source>Save Config</source>
        <translation>Enregistrer la config</translation>
    </message>
    <message id="IDS_MFDS_NOSYNC">
        <source>No Synchronisation</source>
        <translation>Pas de synchronisation</translation>
    </message>
    <message id="IDS_MFDS_UPLOAD">
        <source>Upload To MFD</source>
        <translation>Envoyer vers l'afficheur</translation>
    </message>
    <message id="IDS_MFDS_DOWNLOAD">
        <source>Download From MFD</source>
        <translation>Lire depuis l'afficheur</translation>
    </message>
    <message id="IDS_MFDS_MAIN1">
        <source>Main Screen 1</source>
        <translation>Écran principal 1</translation>
    </message>
    <message id="IDS_MFDS_MAIN2">
        <source>Main Screen 2</source>
        <translation>Écran principal 2</translation>
    </message>
    <message id="IDS_MFDS_TARGETGRAPH">
        <source>Target Graph</source>
        <translation>Graphe de cible</translation>
    </message>
    <message id="IDS_MFDS_CONFIGDISPLAY">
        <source>Config Display</source>
        <translation>Configuration de l'afficheur</translation>
    </message>
    <message id="IDS_MFDS_ACCELDECEL">
        <source>Accel / Decel Setup</source>
        <translation>Réglage accél. / décél.</translation>
    </message>
    <message id="IDS_MFDS_CLICKPARAM">
        <source>Click on parameter name to change</source>
        <translation>Cliquer sur le nom du paramètre pour le changer</translation>
    </message>
    <message id="IDS_MFDS_TARGETMIN">
        <source>Target Min</source>
        <translation>Cible min.</translation>
    </message>
    <message id="IDS_MFDS_TARGETVALUE">
        <source>Target Value</source>
        <translation>Valeur cible</translation>
    </message>
    <message id="IDS_MFDS_TARGETBUZZER">
        <source>Target Buzzer</source>
        <translation>Avertisseur de cible</translation>
    </message>
    <message id="IDS_MFDS_ON">
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message id="IDS_MFDS_OFF">
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message id="IDS_MFDS_SETUP">
        <source>Set-Up</source>
        <translation>Réglages</translation>
    </message>
    <message id="IDS_MFDS_CLEARLAPS">
        <source>Clear Lap Times</source>
        <translation>Effacer les temps au tour</translation>
    </message>
    <message id="IDS_MFDS_CLEARSPLITS">
        <source>Clear Splits</source>
        <translation>Effacer les intermédiaires</translation>
    </message>
    <message id="IDS_MFDS_LOADSPLITS">
        <source>Load Split File</source>
        <translation>Charger un fichier d'intermédiaires</translation>
    </message>
    <message id="IDS_MFDS_SAVESPLITS">
        <source>Save Split File</source>
        <translation>Enregistrer le fichier d'intermédiaires</translation>
    </message>
    <message id="IDS_MFDS_SYNCSPLITS">
        <source>Synchronise Splits</source>
        <translation>Synchroniser les intermédiaires</translation>
    </message>
    <message id="IDS_MFDS_DIGITALOUTPUT">
        <source>Digital Output Mode</source>
        <translation>Mode de la sortie numérique</translation>
    </message>
    <message id="IDS_MFDS_SPLITFROMSTART">
        <source>Split Time from Start / Finish</source>
        <translation>Temps intermédiaire depuis départ / arrivée</translation>
    </message>
    <message id="IDS_MFDS_TOGGLE">
        <source>Toggle</source>
        <translation>Bascule</translation>
    </message>
    <message id="IDS_MFDS_PULSE">
        <source>Pulse</source>
        <translation>Impulsion</translation>
    </message>
    <message id="IDS_MFDS_BRIGHTNESS">
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message id="IDS_MFDS_CONTRAST">
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message id="IDS_MFDS_PARAMCOUNT">
        <source>Number of Parameters</source>
        <translation>Nombre de paramètres</translation>
    </message>
    <message id="IDS_MFDS_VELOCITYUNITS">
        <source>Velocity Units</source>
        <translation>Unités de vitesse</translation>
    </message>
    <message id="IDS_MFDS_DISTANCEUNITS">
        <source>Distance Units</source>
        <translation>Unités de distance</translation>
    </message>
    <message id="IDS_MFDS_BEEPVELOCITY">
        <source>Beep At Velocity</source>
        <translation>Bip à la vitesse</translation>
    </message>
    <message id="IDS_MFDS_DECELTEST">
        <source>Decel Test</source>
        <translation>Test de décélération</translation>
    </message>
    <message id="IDS_MFDS_ACCELTEST">
        <source>Accel Test</source>
        <translation>Test d'accélération</translation>
    </message>
    <message id="IDS_MFDS_STARTSPEED">
        <source>Start Speed :</source>
        <translation>Vitesse de départ :</translation>
    </message>
    <message id="IDS_MFDS_ENDSPEED">
        <source>End Speed :</source>
        <translation>Vitesse de fin :</translation>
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
        <translation>Nom :</translation>
    </message>
    <message id="IDS_MFDS_USETRIGGER">
        <source>Use Trigger</source>
        <translation>Utiliser le déclencheur</translation>
    </message>
    <message id="IDS_MFDS_4PARAMS">
        <source>4 Parameters</source>
        <translation>4 paramètres</translation>
    </message>
    <message id="IDS_MFDS_2PARAMS">
        <source>2 Parameters</source>
        <translation>2 paramètres</translation>
    </message>
    <message id="IDS_MFDS_CURRENTSELECTION">
        <source>Current Selection</source>
        <translation>Sélection actuelle</translation>
    </message>
    <message id="IDS_MFDS_SETPARAMETER">
        <source>Set Parameter</source>
        <translation>Choisir le paramètre</translation>
    </message>
    <message id="IDS_MFDS_GENERALPARAMS">
        <source>GENERAL PARAMS</source>
        <translation>PARAMÈTRES GÉNÉRAUX</translation>
    </message>
    <message id="IDS_MFDS_ACCELPARAMS">
        <source>ACCEL PARAMS</source>
        <translation>PARAMÈTRES D'ACCÉLÉRATION</translation>
    </message>
    <message id="IDS_MFDS_BRAKEPARAMS">
        <source>BRAKE PARAMS</source>
        <translation>PARAMÈTRES DE FREINAGE</translation>
    </message>
    <message id="IDS_MFDS_LAPPARAMS">
        <source>LAP PARAMS</source>
        <translation>PARAMÈTRES DE TOUR</translation>
    </message>
    <message id="IDS_MFDS_CANPARAMS">
        <source>CAN PARAMS</source>
        <translation>PARAMÈTRES CAN</translation>
    </message>
    <message id="IDS_FM_GRAPHDISABLED">
        <source>Graph Disabled</source>
        <translation>Graphe désactivé</translation>
    </message>
    <message id="IDS_FM_GRAPHENABLED">
        <source>Graph Enabled</source>
        <translation>Graphe activé</translation>
    </message>
    <message id="IDS_FM_LEFTHAND">
        <source>Left Hand</source>
        <translation>Vers la gauche</translation>
    </message>
    <message id="IDS_FM_RIGHTHAND">
        <source>Right Hand</source>
        <translation>Vers la droite</translation>
    </message>
    <message id="IDS_FM_DIRECTION">
        <source>Display Direction</source>
        <translation>Sens d'affichage</translation>
    </message>
    <message id="IDS_FM_TIMEBASE">
        <source>Time Base</source>
        <translation>Base de temps</translation>
    </message>
    <message id="IDS_FM_VELOCITYRANGE">
        <source>Velocity Range</source>
        <translation>Plage de vitesse</translation>
    </message>
    <message id="IDS_FM_MODE">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="IDS_FM_SETUPMFD">
        <source>Setup Multifunction Display</source>
        <translation>Régler l'afficheur multifonction</translation>
    </message>
    <message id="IDS_VCI_IDENTIFIER">
        <source>Identifier (hex)</source>
        <translation>Identifiant (hex)</translation>
    </message>
    <message id="IDS_VCI_STARTBIT">
        <source>Start bit</source>
        <translation>Bit de départ</translation>
    </message>
    <message id="IDS_VCI_LENGTH">
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message id="IDS_VCI_UNSIGNED">
        <source>Unsigned</source>
        <translation>Non signé</translation>
    </message>
    <message id="IDS_VCI_SIGNED">
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
    <message id="IDS_VCI_PSEUDOSIGNED">
        <source>Pseudo Signed</source>
        <translation>Pseudo-signé</translation>
    </message>
    <message id="IDS_VCI_FLOAT32">
        <source>32-bit float</source>
        <translation>Flottant 32 bits</translation>
    </message>
    <message id="IDS_VCI_FLOAT64">
        <source>64-bit float</source>
        <translation>Flottant 64 bits</translation>
    </message>
    <message id="IDS_VCI_BYTEORDER">
        <source>Byte Order</source>
        <translation>Ordre des octets</translation>
    </message>
    <message id="IDS_VCI_INTERNAL">
        <source>Internal VCI</source>
        <translation>Interface VCI interne</translation>
    </message>
    <message id="IDS_VCI_ID11">
        <source>11-bit Identifier</source>
        <translation>Identifiant 11 bits</translation>
    </message>
    <message id="IDS_VCI_ID29">
        <source>29-bit Identifier</source>
        <translation>Identifiant 29 bits</translation>
    </message>
    <message id="IDS_VCI_BYTEN">
        <source>Byte %1</source>
        <translation>Octet %1</translation>
    </message>
    <message id="IDS_VCI_FILTERVCI">
        <source>Corvantis VCI File</source>
        <translation>Fichier VCI Corvantis</translation>
    </message>
    <message id="IDS_VCI_FILTERDBC">
        <source>CAN Database File</source>
        <translation>Fichier de base de données CAN</translation>
    </message>
    <message id="IDS_VCI_OPENERROR">
        <source>Open Error</source>
        <translation>Erreur d'ouverture</translation>
    </message>
    <message id="IDS_VCI_CHANGE">
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message id="IDS_VCI_DATABASE">
        <source>VCI Database</source>
        <translation>Base de données VCI</translation>
    </message>
    <message id="IDS_VCI_SELECTHINT">
        <source>Select Required Data by double clicking on it</source>
        <translation>Double-cliquer sur la donnée voulue pour la choisir</translation>
    </message>
    <message id="IDS_MOD_FREQRANGE">
        <source>Frequency Range</source>
        <translation>Plage de fréquence</translation>
    </message>
    <message id="IDS_MOD_RANGENOTE">
        <source>A new range takes effect only after the unit is power cycled</source>
        <translation>Une nouvelle plage ne prend effet qu'après avoir éteint et rallumé le module</translation>
    </message>
    <message id="IDS_MOD_MODE">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="IDS_MOD_PPR">
        <source>Pulses per revolution</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message id="IDS_MOD_COUNTERRESET">
        <source>Reset counter on brake trigger</source>
        <translation>Remettre le compteur à zéro au déclenchement du frein</translation>
    </message>
    <message id="IDS_MOD_WHEELDIAMETER">
        <source>Wheel diameter (mm)</source>
        <translation>Diamètre de roue (mm)</translation>
    </message>
    <message id="IDS_MOD_PULSESPERCC">
        <source>Pulses per cc</source>
        <translation>Impulsions par cm³</translation>
    </message>
    <message id="IDS_MOD_NOSOURCE">
        <source>No source</source>
        <translation>Aucune source</translation>
    </message>
    <message id="IDS_MOD_FIMCHANNEL4">
        <source>FIM channel 4</source>
        <translation>Voie 4 du FIM</translation>
    </message>
    <message id="IDS_MOD_SPEEDSOURCE">
        <source>Speed source</source>
        <translation>Source de vitesse</translation>
    </message>
    <message id="IDS_MOD_TYREWIDTH">
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message id="IDS_MOD_TYREHEIGHT">
        <source>Height (%)</source>
        <translation>Hauteur (%)</translation>
    </message>
    <message id="IDS_MOD_RIM">
        <source>Rim (inches)</source>
        <translation>Jante (pouces)</translation>
    </message>
    <message id="IDS_MOD_DEGC">
        <source>Degrees Celsius</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message id="IDS_MOD_DEGF">
        <source>Degrees Fahrenheit</source>
        <translation>Degrés Fahrenheit</translation>
    </message>
    <message id="IDS_MOD_DEGK">
        <source>Degrees Kelvin</source>
        <translation>Kelvins</translation>
    </message>
    <message id="IDS_MOD_USERDEFINED">
        <source>User Defined</source>
        <translation>Défini par l'utilisateur</translation>
    </message>
    <message id="IDS_MOD_RPM">
        <source>RPM</source>
        <translation>Tr/min</translation>
    </message>
    <message id="IDS_MOD_SPEEDKMH">
        <source>Speed (Kmh)</source>
        <translation>Vitesse (km/h)</translation>
    </message>
    <message id="IDS_MOD_SPEEDMPH">
        <source>Speed(MPH)</source>
        <translation>Vitesse (mph)</translation>
    </message>
    <message id="IDS_MOD_PULSECOUNTER">
        <source>Pulse Counter</source>
        <translation>Compteur d'impulsions</translation>
    </message>
    <message id="IDS_MOD_LITRESPERHOUR">
        <source>Litres/hr</source>
        <translation>Litres/h</translation>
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
        <translation>Réglages du ZAVO</translation>
    </message>
    <message id="IDS_SUM_MODULES">
        <source>Corvantis Modules</source>
        <translation>Modules Corvantis</translation>
    </message>
    <message id="IDS_SUM_FIRMWAREREVISION">
        <source>Firmware Revision</source>
        <translation>Révision du micrologiciel</translation>
    </message>
    <message id="IDS_SUM_SOFTWAREVERSION">
        <source>Software Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message id="IDS_SUM_TINDRELSETUP">
        <source>Tindrel Set-Up</source>
        <translation>Réglage du Tindrel</translation>
    </message>
    <message id="IDS_SUM_ZAVOSETUP">
        <source>ZAVO Set-Up</source>
        <translation>Réglage du ZAVO</translation>
    </message>
    <message id="IDS_SUM_LIVEDATA">
        <source>Live Data</source>
        <translation>Données en direct</translation>
    </message>
    <message id="IDS_SUM_REALTIMEPLOT">
        <source>Real Time Plot</source>
        <translation>Tracé en temps réel</translation>
    </message>
    <message id="IDS_SUM_GRAPHMODULE">
        <source>Graph Module</source>
        <translation>Module graphique</translation>
    </message>
    <message id="IDS_SUM_OPERATINGSYSTEM">
        <source>Operating System</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message id="IDS_SUM_PROCESSORTYPE">
        <source>Processor Type</source>
        <translation>Type de processeur</translation>
    </message>
    <message id="IDS_SUM_PROCESSORSPEED">
        <source>Processor Speed (Approx)</source>
        <translation>Vitesse du processeur (env.)</translation>
    </message>
    <message id="IDS_SUM_AVAILABLEMEMORY">
        <source>Available Memory</source>
        <translation>Mémoire disponible</translation>
    </message>
    <message id="IDS_SUM_TOTALMEMORY">
        <source>Total Memory</source>
        <translation>Mémoire totale</translation>
    </message>
    <message id="IDS_SUM_COMPUTERDETAILS">
        <source>Computer Details</source>
        <translation>Informations sur l'ordinateur</translation>
    </message>
    <message id="IDS_NOTAVAILABLEYET">
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
    <message id="IDS_SUM_CONFIG">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="IDS_NOTEXTEDITOR">
        <source>No text editor was found to open %1. Set VISUAL or EDITOR to your editor, or choose a default application for text files.</source>
        <translation>Aucun éditeur de texte n'a été trouvé pour ouvrir %1. Indiquez votre éditeur dans VISUAL ou EDITOR, ou choisissez une application par défaut pour les fichiers texte.</translation>
    </message>
    <message id="IDS_NOTERMINAL">
        <source>No terminal emulator was found to run the text editor for %1. Install a terminal emulator, or choose a desktop application for text files.</source>
        <translation>Aucun émulateur de terminal n'a été trouvé pour lancer l'éditeur de texte de %1. Installez un émulateur de terminal, ou choisissez une application de bureau pour les fichiers texte.</translation>
    </message>
    <message id="IDS_NOPDFVIEWER">
        <source>No program could be started to show %1. Install a PDF viewer, or choose a default application for PDF files.</source>
        <translation>Aucun programme n'a pu être lancé pour afficher %1. Installez un lecteur PDF, ou choisissez une application par défaut pour les fichiers PDF.</translation>
    </message>
    <message id="IDS_ZR_RUNNUMBER">
        <source>Run %1</source>
        <translation>Passage %1</translation>
    </message>
    <message id="IDS_ZR_YES">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="IDS_ZR_NO">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="IDS_FILEISFOLDER">
        <source>This is a folder, not a file.</source>
        <translation>Ceci est un dossier, pas un fichier.</translation>
    </message>
    <message id="IDS_FILENOTREADABLE">
        <source>You are not allowed to read this file.</source>
        <translation>Vous n'avez pas le droit de lire ce fichier.</translation>
    </message>
    <message id="IDS_FILETOOLARGE">
        <source>The file is too large to be a file of this kind.</source>
        <translation>Le fichier est trop volumineux pour un fichier de ce type.</translation>
    </message>
    <message id="IDS_RZ_RESETF7">
        <source>Reset [F7]</source>
        <translation>Réinitialiser [F7]</translation>
    </message>
    <message id="IDS_RZ_RESETDIRECTIONF8">
        <source>Reset direction [F8]</source>
        <translation>Réinitialiser le sens [F8]</translation>
    </message>
    <message id="IDS_CMS_NOTSETTINGS">
        <source>It is not a module settings file: its first line gives no unit type and serial number.</source>
        <translation>Ce n'est pas un fichier de réglages de module : sa première ligne ne donne ni type d'unité ni numéro de série.</translation>
    </message>
</context>
</TS>
