<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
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
</context>
</TS>
