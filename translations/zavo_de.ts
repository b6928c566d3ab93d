<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name></name>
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
</context>
</TS>
