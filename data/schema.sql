-- Project database, schema version 2.
--
-- Types: long and short columns are INTEGER, single columns REAL (read back as 32-bit floats),
-- yes/no columns INTEGER holding 1 or 0, text columns TEXT COLLATE NOCASE so that text compares
-- without regard to case. Tables keyed by ID use the ID as their row key, so a whole table reads
-- in ID order; the other tables read in the order in which their rows were inserted.

CREATE TABLE DBInfo (
    DBVersion INTEGER,
    Comments TEXT COLLATE NOCASE
);

CREATE TABLE DOMVIK_House (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    HouseTypeID INTEGER,
    EnvelopePackage INTEGER DEFAULT 5,
    FoundationType INTEGER,
    HVACSystemType INTEGER,
    TotalFloorArea REAL,
    TotalWindowArea REAL,
    ElecCostID INTEGER,
    ElectCost REAL,
    GasCostID INTEGER,
    GasCost REAL,
    Description TEXT COLLATE NOCASE,
    LocationID INTEGER,
    Template TEXT COLLATE NOCASE,
    WindowLock INTEGER,
    Status INTEGER
);

CREATE TABLE DOMVIK_WindowList (
    HouseID INTEGER NOT NULL,
    iWindow INTEGER NOT NULL,
    WindowID INTEGER,
    Orientation TEXT COLLATE NOCASE,
    Area REAL,
    Ufactor REAL,
    SHGC REAL,
    Infiltration REAL,
    SolarGainControl INTEGER,
    PRIMARY KEY (HouseID, iWindow)
);

CREATE TABLE DOMVIK_Results (
    HouseID INTEGER NOT NULL,
    Results_ID INTEGER,
    Results_Orientation INTEGER,
    Results_Type INTEGER,
    Results_Units TEXT COLLATE NOCASE,
    Results REAL,
    PRIMARY KEY (HouseID, Results_ID)
);

-- Results_ID is a counter: a row inserted without it gets the next number; copied rows keep
-- theirs. The index keeps finding the largest number cheap.
CREATE INDEX DOMVIK_Results_Counter ON DOMVIK_Results (Results_ID);

CREATE TRIGGER DOMVIK_Results_Number AFTER INSERT ON DOMVIK_Results
WHEN NEW.Results_ID IS NULL
BEGIN
    UPDATE DOMVIK_Results
    SET Results_ID = (SELECT coalesce(max(Results_ID), 0) + 1 FROM DOMVIK_Results)
    WHERE _rowid_ = NEW._rowid_;
END;

CREATE TABLE DOMVIK_ResultsList (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    HouseID INTEGER,
    Description TEXT COLLATE NOCASE
);

CREATE TABLE DOMVIK_Package (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Ceil TEXT COLLATE NOCASE,
    Wall TEXT COLLATE NOCASE,
    Cslab TEXT COLLATE NOCASE,
    Cwall TEXT COLLATE NOCASE,
    Bwall TEXT COLLATE NOCASE,
    Bflr TEXT COLLATE NOCASE,
    Flr TEXT COLLATE NOCASE,
    [Window] INTEGER,
    Description TEXT COLLATE NOCASE,
    Protected INTEGER
);

CREATE TABLE LOOKUP_Location (
    ID INTEGER NOT NULL PRIMARY KEY,
    CityName TEXT COLLATE NOCASE,
    WeatherFile TEXT COLLATE NOCASE,
    ClimateZone INTEGER,
    ExistingPackage INTEGER,
    NewPackage INTEGER,
    DefaultFoundation INTEGER,
    Protected INTEGER
);

CREATE TABLE LOOKUP_Window (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Ufactor REAL,
    SHGC REAL,
    Area REAL,
    Width REAL,
    Height REAL,
    Protected INTEGER,
    Infiltration REAL,
    Source TEXT COLLATE NOCASE
);

CREATE TABLE LOOKUP_ElectricRates (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Rate REAL
);

CREATE TABLE LOOKUP_GasRates (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Rate REAL
);

CREATE TABLE LOOKUP_Foundation (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE
);

CREATE TABLE LOOKUP_HVACSystemType (
    ID INTEGER NOT NULL PRIMARY KEY,
    Description TEXT COLLATE NOCASE
);

CREATE TABLE LOOKUP_HouseType (
    ID INTEGER NOT NULL PRIMARY KEY,
    Stories INTEGER,
    Construction TEXT COLLATE NOCASE,
    Vintage TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);

CREATE TABLE LOOKUP_SolarGainControl (
    ID INTEGER NOT NULL PRIMARY KEY,
    Description TEXT COLLATE NOCASE
);

CREATE TABLE LOOKUP_BaseWindow (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    BaseWindow TEXT COLLATE NOCASE
);

CREATE TABLE LOOKUP_Construction (
    Name TEXT COLLATE NOCASE,
    Type TEXT COLLATE NOCASE,
    Value TEXT COLLATE NOCASE
);

CREATE INDEX LOOKUP_Construction_NameType ON LOOKUP_Construction (Name, Type);
